// The log's hands counted against the lines of the machine's own chart.
#include "advisor/StrategyLines.h"
#include "strategy/PlayerChart.h"
#include "tests/support/CardNumbers.h"

#include <QtTest>

using namespace advisor;
using namespace strategy;

namespace {

// Takes at most five cards, since the index into the array is not checked. A shorter list would
// leave zeros at the end.
std::array<int16_t, 5> Cards(std::initializer_list<int> cards) {
    std::array<int16_t, 5> a{};
    int i = 0;
    for (int c : cards)
        a[i++] = int16_t(c);
    return a;
}

// Held is a bit mask over the dealt positions, lowest bit first. Final simply repeats the deal, so
// the hands differ only in what was held.
LoggedHand Played(std::array<int16_t, 5> dealt, uint8_t held) {
    LoggedHand h;
    h.Dealt = h.Final = dealt;
    h.Held = held;
    return h;
}

} // namespace

class StrategyLinesTest : public QObject {
    Q_OBJECT
  private slots:
    void theLogAgainstTheChart();
};

void StrategyLinesTest::theLogAgainstTheChart() {
    StrategyEngine engine;
    const std::vector<std::string>& lines = ChartLines();
    QVERIFY(lines.size() > 20);
    const auto jacks = Cards({Hearts(11), Diamonds(11), Clubs(2), Spades(5), Diamonds(9)});
    const auto flush = Cards({Hearts(2), Hearts(5), Hearts(7), Hearts(9), Hearts(11)});
    MistakeLog log;
    log.Add(Played(jacks, 3));  // the pair: right
    log.Add(Played(jacks, 1));  // one jack: wrong
    // 19 is 16 + 2 + 1: positions 0 and 1, the jacks, and position 4, the 9 of diamonds.
    log.Add(Played(jacks, 19)); // the pair and the 9: wrong
    log.Add(Played(flush, 31));
    const std::vector<LineRecord> records = LinesMet(engine, log);
    // There is one record per chart line in the same order, so a line's index serves both vectors.
    QCOMPARE(records.size(), lines.size());
    // The line depends on the dealt cards alone, so the three hands with jacks meet the same one
    // whatever was held.
    const int pair = ApplyChart(jacks).Line, made = ApplyChart(flush).Line;
    QCOMPARE(QString::fromStdString(lines[pair]), QString("a pair"));
    QCOMPARE(QString::fromStdString(lines[made]), QString("flush"));
    int64_t met = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        met += records[i].Met;
        if (int(i) != pair && int(i) != made) QCOMPARE(records[i].Met, int64_t(0));
    }
    // Four hands logged and four met in total: no hand is counted under two lines.
    QCOMPARE(met, int64_t(4));
    QCOMPARE(records[pair].Met, int64_t(3));
    QCOMPARE(records[pair].Wrong, int64_t(2));
    QCOMPARE(records[made].Met, int64_t(1));
    QCOMPARE(records[made].Wrong, int64_t(0));
}

QTEST_GUILESS_MAIN(StrategyLinesTest)
#include "test_strategy_lines.moc"
