#pragma once
// The strategy chart as a player uses it: lines in the order to prefer them,
// and one deal looked up in it (the first line the deal offers and the hold
// that line keeps), so a hand can be checked against the chart.

#include "strategy/StrategyEngine.h"

#include <array>
#include <string>
#include <vector>

namespace strategy {

// The chart's lines for a pay table, best first; empty for a pay table the
// chart was not made for.
const std::vector<std::string>& ChartLines(const PayTable& pays = MachinePayTable());

struct ChartChoice {
    int Line = -1;     // index into ChartLines, 0 the top line; -1 without a chart
    std::string Text;  // that line as printed
    unsigned Hold = 0; // the hold it keeps: bit p set when position p + 1 is held
};
// The chart applied to five dealt cards in table order.
ChartChoice ApplyChart(const std::array<int16_t, 5>& cards,
                       const PayTable& pays = MachinePayTable());

} // namespace strategy
