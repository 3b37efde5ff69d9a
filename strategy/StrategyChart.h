#pragma once
// A strategy chart: hold patterns in the order a player should prefer them,
// found from the exact values of every deal.

#include "strategy/StrategyEngine.h"

#include <string>
#include <vector>

namespace strategy {

// The pattern of one hold of a dealt hand ("4 to a top straight flush", "two
// pair", "3 to a straight flush, 2 ways", ...): what a chart line names.
std::string HoldPattern(const std::array<int16_t, 5>& cards, unsigned hold);

struct Chart {
    std::vector<std::string> Lines; // best first; only lines the chart ever plays
    std::vector<double> Share;      // share of deals each line decides
    Fraction Return;                // of a player who follows the chart strictly
    Fraction Optimum;
};
// Plays the whole game by the chart: for each deal the highest line present
// among its holds, and among holds of one line the one with the highest cards.
Chart BuildChart(const StrategyEngine& engine);

} // namespace strategy
