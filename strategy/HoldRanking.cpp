#include "strategy/HoldRanking.h"

#include "rules/mdlCards.h"

#include <algorithm>
#include <bit>

namespace strategy {

Fraction HoldValue(const HoldValues& values, unsigned hold) {
    return Fraction{values.PaySum[hold & 31u], DrawCount(hold)};
}

std::weak_ordering CompareHolds(const HoldValues& values, unsigned a, unsigned b) {
    return HoldValue(values, a) <=> HoldValue(values, b);
}

const char* const PlayedHoldRule =
    "among tied holds, the one that holds fewer cards; of as many, the one that keeps the "
    "lower cards, compared from the highest held card down (of one rank, hearts lowest, then "
    "diamonds, clubs, spades)";

TieOrder::TieOrder(const std::array<int16_t, 5>& cards) {
    for (int p = 0; p < 5; ++p) {
        // 1 for the two of hearts to 52 for the ace of spades; 0 for what is
        // no card.
        const Card c = DescribeCard(cards[size_t(p)]);
        const bool card = c.Value >= 2 && c.Value <= 14 && c.Suit >= 1 && c.Suit <= 4;
        m_order[size_t(p)] = card ? (c.Value - 2) * 4 + c.Suit : 0;
    }
}

uint64_t TieOrder::Key(unsigned hold) const {
    // Of as many cards, the lower hold is the one whose highest card where
    // the two differ is lower: the hold's cards as bits of a number in card
    // order, the smaller number. Above them the number of cards; the mask
    // sits below only to part holds of the same cards.
    hold &= 31u;
    uint64_t cards = 0;
    for (int p = 0; p < 5; ++p)
        if (hold >> p & 1) cards |= uint64_t{1} << m_order[size_t(p)];
    return uint64_t(std::popcount(hold)) << 58 | cards << 5 | hold;
}

unsigned TieOrder::First(uint32_t holds) const {
    unsigned first = 32;
    for (unsigned h = 0; h < 32; ++h)
        if ((holds >> h & 1) && (first == 32 || (*this)(h, first))) first = h;
    return first;
}

unsigned PlayedHold(const std::array<int16_t, 5>& cards, const HoldValues& values) {
    const unsigned played = TieOrder(cards).First(values.BestHolds);
    return played == 32 ? 0 : played;
}

std::vector<RankedHold> RankHolds(const std::array<int16_t, 5>& cards, const HoldValues& values) {
    std::vector<RankedHold> holds(32);
    for (unsigned m = 0; m < 32; ++m) {
        holds[m].Mask = m;
        holds[m].PaySum = values.PaySum[m];
        holds[m].Draws = DrawCount(m);
        holds[m].Best = (values.BestHolds >> m) & 1u;
    }
    const TieOrder ties(cards);
    std::sort(holds.begin(), holds.end(), [&](const RankedHold& a, const RankedHold& b) {
        const std::weak_ordering order = CompareHolds(values, a.Mask, b.Mask);
        if (order != 0) return order > 0;
        return ties(a.Mask, b.Mask);
    });
    for (size_t i = 1; i < holds.size(); ++i)
        holds[i].Rank = CompareHolds(values, holds[i].Mask, holds[i - 1].Mask) == 0
                            ? holds[i - 1].Rank
                            : int(i) + 1;
    return holds;
}

} // namespace strategy
