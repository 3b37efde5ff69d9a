#pragma once
// The tool's reports, printed to standard output.

#include "strategy/mdlStrategy.h"

#include <string>

// Short names of the nine outcomes, best last as in HandCategory.
extern const char* const OutcomeNames[HandCategoryCount];
std::string Percent(double fraction, int decimals = 9);

void PrintPayTable();
void PrintHand(const std::array<int16_t, 5>& cards);
void PrintChart();
void PrintGamble();
void PrintBench();
