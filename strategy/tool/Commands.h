#pragma once
// The tool's reports, printed to standard output.

#include "strategy/StrategyEngine.h"

namespace strategy::tool {

void PrintPayTable();
void PrintHand(const std::array<int16_t, 5>& cards);
void PrintChart();
void PrintChartSearch();
void PrintChartHand(const std::array<int16_t, 5>& cards);
void PrintGamble();
void PrintBench();

} // namespace strategy::tool
