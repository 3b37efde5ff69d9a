#include "advisor/StrategyLines.h"

#include "strategy/StrategyChart.h"

#include <algorithm>

namespace advisor {

using namespace strategy;

int DecidingLine(const std::vector<std::string>& lines, const std::array<int16_t, 5>& cards) {
    int first = -1;
    for (unsigned hold = 0; hold < 32; ++hold) {
        const auto line = std::find(lines.begin(), lines.end(), HoldPattern(cards, hold));
        if (line == lines.end()) continue;
        const int at = int(line - lines.begin());
        if (first < 0 || at < first) first = at;
    }
    return first;
}

std::vector<LineRecord> LinesMet(const StrategyEngine& engine,
                                 const std::vector<std::string>& lines, const MistakeLog& log) {
    std::vector<LineRecord> records(lines.size());
    for (const LoggedHand& hand : log.Hands()) {
        const int line = DecidingLine(lines, hand.Dealt);
        if (line < 0) continue;
        ++records[line].Met;
        const unsigned held = hand.Held & 31u;
        if (!((engine.AnalyseHand(hand.Dealt).BestHolds >> held) & 1u)) ++records[line].Wrong;
    }
    return records;
}

} // namespace advisor
