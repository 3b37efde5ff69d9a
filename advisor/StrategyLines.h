#pragma once
// The strategy chart against the player's own hands: which line decides a
// deal, and how often the hands of the mistake log met each line and were
// played wrong there.

#include "advisor/MistakeLog.h"

#include <string>
#include <vector>

namespace advisor {

// The first line of the chart that one of the deal's holds matches
// (HoldPattern's wording); -1 when none does.
int DecidingLine(const std::vector<std::string>& lines, const std::array<int16_t, 5>& cards);

struct LineRecord {
    int64_t Met = 0;   // logged hands this line decided
    int64_t Wrong = 0; // of them, played with a hold that is not a best one
};
// One record per line of the chart.
std::vector<LineRecord> LinesMet(const strategy::StrategyEngine& engine,
                                 const std::vector<std::string>& lines, const MistakeLog& log);

} // namespace advisor
