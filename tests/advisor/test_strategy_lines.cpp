// The chart's deciding line for a deal, and the log's hands counted against
// the lines of the machine's own chart.
#include "advisor/StrategyLines.h"
#include "strategy/PlayerChart.h"
#include "strategy/StrategyChart.h"
#include "tests/support/CardNumbers.h"

#include <QtTest>

using namespace advisor;
using namespace strategy;

namespace {

std::array<int16_t, 5> Cards(std::initializer_list<int> cards) {
    std::array<int16_t, 5> a{};
    int i = 0;
    for (int c : cards)
        a[i++] = int16_t(c);
    return a;
}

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
    void initTestCase();
    void decidingLine_data();
    void decidingLine();
    void theLogAgainstTheChart();

  private:
    Chart m_chart;
};

void StrategyLinesTest::initTestCase() {
    StrategyEngine engine;
    m_chart = PlayChart(engine, ChartLines());
    QVERIFY(m_chart.Lines.size() > 20);
}

void StrategyLinesTest::decidingLine_data() {
    QTest::addColumn<QList<int>>("dealt");
    QTest::addColumn<QString>("line");
    QTest::newRow("a pair of jacks")
        << QList<int>{Hearts(11), Diamonds(11), Clubs(2), Spades(5), Diamonds(9)} << "a pair";
    QTest::newRow("a dealt flush")
        << QList<int>{Hearts(2), Hearts(5), Hearts(7), Hearts(9), Hearts(11)} << "flush";
    QTest::newRow("four to the top straight flush over a pair")
        << QList<int>{Spades(10), Spades(11), Spades(12), Spades(13), Hearts(13)}
        << "4 to a top straight flush: K-Q-J-10";
    QTest::newRow("two pair over a pair's three")
        << QList<int>{Hearts(4), Clubs(4), Spades(9), Diamonds(9), Hearts(1)} << "two pair";
}

void StrategyLinesTest::decidingLine() {
    QFETCH(QList<int>, dealt);
    QFETCH(QString, line);
    const int at =
        DecidingLine(m_chart.Lines, Cards({dealt[0], dealt[1], dealt[2], dealt[3], dealt[4]}));
    QVERIFY(at >= 0);
    QCOMPARE(QString::fromStdString(m_chart.Lines[at]), line);
    QCOMPARE(DecidingLine({}, Cards({dealt[0], dealt[1], dealt[2], dealt[3], dealt[4]})), -1);
}

void StrategyLinesTest::theLogAgainstTheChart() {
    StrategyEngine engine;
    const auto jacks = Cards({Hearts(11), Diamonds(11), Clubs(2), Spades(5), Diamonds(9)});
    MistakeLog log;
    log.Add(Played(jacks, 3));  // the pair: right
    log.Add(Played(jacks, 1));  // one jack: wrong
    log.Add(Played(jacks, 19)); // the pair and the 9: wrong
    log.Add(Played(Cards({Hearts(2), Hearts(5), Hearts(7), Hearts(9), Hearts(11)}), 31));
    const std::vector<LineRecord> records = LinesMet(engine, m_chart.Lines, log);
    QCOMPARE(records.size(), m_chart.Lines.size());
    const int pair = DecidingLine(m_chart.Lines, jacks);
    const int flush =
        int(std::find(m_chart.Lines.begin(), m_chart.Lines.end(), "flush") - m_chart.Lines.begin());
    int64_t met = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        met += records[i].Met;
        if (int(i) != pair && int(i) != flush) QCOMPARE(records[i].Met, int64_t(0));
    }
    QCOMPARE(met, int64_t(4));
    QCOMPARE(records[pair].Met, int64_t(3));
    QCOMPARE(records[pair].Wrong, int64_t(2));
    QCOMPARE(records[flush].Met, int64_t(1));
    QCOMPARE(records[flush].Wrong, int64_t(0));
}

QTEST_GUILESS_MAIN(StrategyLinesTest)
#include "test_strategy_lines.moc"
