// The strategy chart: names of hold patterns, and the search of the order of
// the lines against the optimum.

#include "strategy/StrategyChart.h"
#include "tests/support/CardNames.h"
#include "tests/support/ExactFigures.h"

#include <QStringList>
#include <QTest>

using namespace strategy;

// Checks the chart from two sides: the name given to single holds, row by row from a table, and
// the worth of a whole chart built by the engine. The second test compares exact and rounded
// figures first and then the order of the lines, finding them by the same wording that the first
// test pins down.
class TestChart : public QObject {
    Q_OBJECT

  private slots:
    void Patterns_data() {
        QTest::addColumn<QString>("cards");
        QTest::addColumn<int>("hold");
        QTest::addColumn<QString>("pattern");
        // The lowest bit of the mask is the first card written, so 0b01111 holds the four spades
        // and throws the 2c.
        QTest::newRow("king-high draw")
            << "9s Ts Js Qs 2c" << 0b01111 << "4 to a straight flush: Q-J-10-9 or 5-4-3-2";
        QTest::newRow("ten to king")
            << "Th Jh Qh Kh 3c" << 0b01111 << "4 to a top straight flush: K-Q-J-10";
        QTest::newRow("middle") << "5d 6d 7d 8d Kc" << 0b01111 << "4 to a straight flush, 2 ways";
        QTest::newRow("three suited, one way")
            << "9s Ts Js 2d 2c" << 0b00111 << "3 to a straight flush: J-10-9 or 5-4-3";
        QTest::newRow("two pair") << "7c 7d Kh Ks 2c" << 0b01111 << "two pair";
        QTest::newRow("pair") << "7c 7d Kh Qs 2c" << 0b00011 << "a pair";
        QTest::newRow("made flush") << "2h 5h 9h Jh Kh" << 0b11111 << "flush";
        QTest::newRow("open straight") << "5c 6d 7h 8s Kc" << 0b01111 << "4 to an open straight";
        // Only a 5 completes A-2-3-4, while 5-6-7-8 above takes a 4 or a 9, hence inside and not
        // open.
        QTest::newRow("ace to four is one way")
            << "Ac 2d 3h 4s Kc" << 0b01111 << "4 to an inside straight";
        QTest::newRow("draw five") << "2c 7d 9h Js 4c" << 0 << "nothing: draw five";
        QTest::newRow("three to a flush, no straight")
            << "2c 8c Kc 5d 6h" << 0b00111 << "3 to a flush";
        QTest::newRow("a single 10 alone in its suit")
            << "Th 2c 4d Js Qs" << 0b00001 << "a single 10, no other card of its suit";
        // The 4h shares the suit of the 10, so the name differs from the row above, where no other
        // heart was dealt.
        QTest::newRow("a single 10 with a penalty card")
            << "Th 2c 4h Js Qs" << 0b00001 << "a single 5, 6, 7, 8, 9 or 10";
        QTest::newRow("a single jack, penalty cards not told")
            << "Jh 2c 4h 9s Qs" << 0b00001 << "a single jack";
    }
    void Patterns() {
        QFETCH(QString, cards);
        QFETCH(int, hold);
        QFETCH(QString, pattern);
        QCOMPARE(QString::fromStdString(HoldPattern(ParseHand(cards), unsigned(hold))), pattern);
    }

    // The search without its restarts.
    void FollowingTheChartIsCloseToTheOptimum() {
        StrategyEngine engine;
        const Chart c = BuildChart(engine, {.Restarts = 0});
        QCOMPARE(c.Optimum, (Fraction{OptimalReturnNumerator, OptimalReturnDenominator}));
        // In percentage points; below zero would mean a chart that beats the optimum.
        const double lost = 100 * (c.Optimum.Value() - c.Return.Value());
        QVERIFY2(lost >= 0 && lost < 0.05, qPrintable(QString::number(lost)));
        // Every deal is decided by exactly one line; made hands head the chart.
        double share = 0;
        for (double s : c.Share)
            share += s;
        // The shares are summed as doubles, so the total may miss 1 by rounding.
        QVERIFY(qAbs(share - 1) < 1e-9);
        QCOMPARE(QString::fromStdString(c.Lines.front()), QString("top straight flush"));
        // A name not in the chart gives the number of lines, past every real index, so a missing
        // left-hand name fails.
        const auto at = [&](const char* line) {
            return std::find(c.Lines.begin(), c.Lines.end(), line) - c.Lines.begin();
        };
        QVERIFY(at("4 to a top straight flush: K-Q-J-10") < at("full house"));
        QVERIFY(at("flush") < at("4 to a straight flush, 1 way"));
        // Two pair also contains a pair, so the narrower line has to come first.
        QVERIFY(at("two pair") < at("a pair"));
    }
};

QTEST_APPLESS_MAIN(TestChart)
#include "test_chart.moc"
