#pragma once
// The tool's reports, printed to standard output.

#include "strategy/mdlStrategy.h"

void PrintPayTable();
void PrintHand(const std::array<int16_t, 5>& cards);
void PrintChart();
void PrintGamble();
void PrintBench();
