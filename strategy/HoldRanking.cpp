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

unsigned PlayedHold(const std::array<int16_t, 5>& cards, const HoldValues& values) {
    // A card's place in the order: rank first, then suit.
    std::array<int, 5> order{};
    for (int p = 0; p < 5; ++p) {
        const Card c = DescribeCard(cards[size_t(p)]);
        order[size_t(p)] = c.Value * 4 + c.Suit;
    }
    // Of as many cards, the lower hold is the one whose highest card where
    // the two differ is lower: the hold's cards as bits of a number in that
    // order, the smaller number.
    auto key = [&](unsigned hold) {
        uint64_t bits = 0;
        for (int p = 0; p < 5; ++p)
            if (hold >> p & 1) bits |= uint64_t{1} << order[size_t(p)];
        return std::pair{std::popcount(hold), bits};
    };
    unsigned played = 32;
    for (unsigned h = 0; h < 32; ++h)
        if ((values.BestHolds >> h & 1) && (played == 32 || key(h) < key(played))) played = h;
    return played == 32 ? values.Best() : played;
}

std::vector<RankedHold> RankHolds(const HoldValues& values) {
    std::vector<RankedHold> holds(32);
    for (unsigned m = 0; m < 32; ++m) {
        holds[m].Mask = m;
        holds[m].PaySum = values.PaySum[m];
        holds[m].Draws = DrawCount(m);
        holds[m].Best = (values.BestHolds >> m) & 1u;
    }
    std::stable_sort(holds.begin(), holds.end(), [&](const RankedHold& a, const RankedHold& b) {
        const std::weak_ordering order = CompareHolds(values, a.Mask, b.Mask);
        if (order != 0) return order > 0;
        return a.Draws < b.Draws; // fewer draws: more cards held
    });
    for (size_t i = 1; i < holds.size(); ++i)
        holds[i].Rank = CompareHolds(values, holds[i].Mask, holds[i - 1].Mask) == 0
                            ? holds[i - 1].Rank
                            : int(i) + 1;
    return holds;
}

} // namespace strategy
