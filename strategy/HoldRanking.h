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

// The hold played among a deal's tied best holds, the one rule of the whole
// game's figures: the one that holds fewer cards (more cards are then seen
// before the gamble); of as many, the one that keeps the lower cards,
// compared from the highest held card down, by rank (2 low, ace high) and of
// one rank hearts, diamonds, clubs, spades from low to high. A pick among
// real cards, not table positions: two deals that differ by a change of suits
// may keep holds in different places.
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

// The 32 holds, best first by exact value. Holds of equal value share a rank
// and are listed with more cards held first (a hold of five before a hold of
// four), then in mask order (position 1 held before position 2 alone).
std::vector<RankedHold> RankHolds(const HoldValues& values);

} // namespace strategy
