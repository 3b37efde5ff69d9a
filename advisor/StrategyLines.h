#pragma once
// The strategy chart against the player's own hands: how often the hands of
// the mistake log met each line of the chart and were played wrong there.

#include "advisor/MistakeLog.h"

#include <vector>

namespace advisor {

struct LineRecord {
    int64_t Met = 0;   // logged hands this line decided
    int64_t Wrong = 0; // of them, played with a hold that is not a best one
};
// One record per line of the chart of the engine's pay table (ChartLines);
// empty where there is no chart for it.
std::vector<LineRecord> LinesMet(const strategy::StrategyEngine& engine, const MistakeLog& log);

} // namespace advisor
