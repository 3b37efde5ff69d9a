/*
 * Each logged hand goes through the chart, which picks the record, and through the engine's
 * analysis of the same deal, which judges the hold.
 */
#include "advisor/StrategyLines.h"

#include "strategy/PlayerChart.h"

namespace advisor {

using namespace strategy;

std::vector<LineRecord> LinesMet(const StrategyEngine& engine, const MistakeLog& log) {
    std::vector<LineRecord> records(ChartLines(engine.Pays()).size());
    for (const LoggedHand& hand : log.Hands()) {
        const int line = ApplyChart(hand.Dealt, engine.Pays()).Line;
        if (line < 0 || line >= int(records.size())) continue;
        ++records[line].Met;
        // Hold mask 5 tests bit 5, so tied best holds all pass.
        const unsigned held = hand.Held & 31u;
        if (!((engine.AnalyseHand(hand.Dealt).BestHolds >> held) & 1u)) ++records[line].Wrong;
    }
    return records;
}

} // namespace advisor
