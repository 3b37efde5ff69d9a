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
// How the order of the lines is searched: from a first order by tournament,
// each line moved in turn to the place where the chart gains most, until no
// move gains; then restarts from the best order with a few lines thrown
// anywhere (every fourth from a shuffle), keeping the best.
struct ChartSearch {
    int Restarts = 24;
    uint32_t Seed = 1;
};
// Searches the chart of a pay table (seconds): for each deal the highest line
// present among its holds, and among holds of one line the one with the
// highest cards (of equal cards, the leftmost).
Chart BuildChart(const StrategyEngine& engine, const ChartSearch& search = {});
// Plays the whole game by lines given in order, as BuildChart plays its own.
// A deal that offers none of them takes a line of its own, which then shows
// among the chart's lines.
Chart PlayChart(const StrategyEngine& engine, const std::vector<std::string>& lines);

} // namespace strategy
