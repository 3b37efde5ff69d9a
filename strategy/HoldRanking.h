#pragma once
// The 32 holds of a deal in one order for every reader: the tool's listing
// of a hand and the Advisor's list of holds rank them the same way.

#include "strategy/Fraction.h"
#include "strategy/StrategyEngine.h"

#include <array>
#include <compare>
#include <cstdint>
#include <vector>

namespace strategy {

// Hold h's exact value per unit bet: the pays over its draws, over the draws
// (not reduced; fractions compare by value).
Fraction HoldValue(const HoldValues& values, unsigned hold);

// How the value of hold a compares with hold b, exactly.
std::weak_ordering CompareHolds(const HoldValues& values, unsigned a, unsigned b);

// The one order of holds of equal value, for every reader that names a single
// best hold or lists tied holds: the hold of fewer cards first (more cards
// are then seen before the gamble); of as many, the one that keeps the lower
// cards, compared from the highest held card down, by rank (2 low, ace high)
// and of one rank hearts, diamonds, clubs, spades from low to high. An order
// of real cards, not of table positions: two deals that differ by a change of
// suits may put tied holds in different orders. A total order: holds that
// keep the same cards (only deals that are not five distinct cards) go in
// mask order.
class TieOrder {
  public:
    explicit TieOrder(const std::array<int16_t, 5>& cards);
    // Whether hold a comes before hold b.
    bool operator()(unsigned a, unsigned b) const { return Key(a) < Key(b); }
    // The first of a set of holds (bit h for hold h); 32 for an empty set.
    unsigned First(uint32_t holds) const;

  private:
    uint64_t Key(unsigned hold) const;
    std::array<int, 5> m_order{}; // each position's card: rank first, then suit
};

// The best hold of a deal: the first of values.BestHolds by TieOrder, the one
// the whole game's figures play, the Advisor names and the ranking lists
// first. Every tied hold is as good; this one is the one named.
unsigned PlayedHold(const std::array<int16_t, 5>& cards, const HoldValues& values);
// The same rule in words, for the tool's reports.
extern const char* const PlayedHoldRule;

// One hold of a dealt hand. Values are exact: PaySum / Draws per unit bet.
struct RankedHold {
    unsigned Mask = 0; // bit p: position p + 1 held
    int64_t PaySum = 0;
    int64_t Draws = 1;
    int Rank = 1; // 1 for the best; equal values share a rank
    bool Best = false;
    double Credits(int bet) const { return double(PaySum) * bet / double(Draws); }
};

// The 32 holds of the deal cards, best first by exact value. Holds of equal
// value share a rank and are listed by TieOrder: the first is PlayedHold.
std::vector<RankedHold> RankHolds(const std::array<int16_t, 5>& cards, const HoldValues& values);

} // namespace strategy
