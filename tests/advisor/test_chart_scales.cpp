// The charts' axes: whole-hand ticks, a linear count axis while counts are
// small, and a log floor under every expectation.
#include "advisor/ChartScales.h"

#include <QtTest>

using namespace advisor;

class ChartScalesTest : public QObject {
    Q_OBJECT
  private slots:
    void handTicksAreWholeHands_data();
    void handTicksAreWholeHands();
    void countAxis_data();
    void countAxis();
};

void ChartScalesTest::handTicksAreWholeHands_data() {
    QTest::addColumn<int>("hands");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("ticks");
    // A single hand still gets two ticks, 0 and 1; fewer would leave no interval between labels.
    QTest::newRow("one hand") << 1 << 1.0 << 2;
    QTest::newRow("four") << 4 << 4.0 << 5;
    // Seven hands in steps of 2 end at 8, which takes five ticks: 0, 2, 4, 6, 8.
    QTest::newRow("seven") << 7 << 8.0 << 5;
    QTest::newRow("nineteen") << 19 << 20.0 << 5;
    QTest::newRow("a thousand and one") << 1001 << 1500.0 << 4;
    // Without hands the axis still runs to 1, so its length is never zero.
    QTest::newRow("no hands yet") << 0 << 1.0 << 2;
}

void ChartScalesTest::handTicksAreWholeHands() {
    QFETCH(int, hands);
    QFETCH(double, max);
    QFETCH(int, ticks);
    const ChartAxis a = HandAxis(hands);
    QCOMPARE(a.Min, 0.0);
    QVERIFY(!a.Logarithmic);
    QVERIFY(a.Max >= hands);
    // Every labelled value is a whole hand.
    const double step = a.Max / (a.Ticks - 1);
    QCOMPARE(step, std::round(step));
    QVERIFY(a.Ticks <= 6);
    QCOMPARE(a.Max, max);
    QCOMPARE(a.Ticks, ticks);
}

void ChartScalesTest::countAxis_data() {
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("ticks");
    // One against two reads as one against two.
    QTest::newRow("a few hands") << QList<double>{1, 2, 0, 0.004} << false << 0.0 << 2.0 << 3;
    QTest::newRow("nothing yet") << QList<double>{0, 0} << false << 0.0 << 1.0 << 2;
    QTest::newRow("twenty") << QList<double>{20, 3} << false << 0.0 << 20.0 << 5;
    // 1,000 hands: 548 without a win, a top straight flush expected 0.0025 times.
    QTest::newRow("a thousand hands")
        << QList<double>{548, 212, 0.0025, 0.011, 0} << true << 0.001 << 1000.0 << 7;
    // The floor stays at 1e-4 although 1e-7 lies below it. One tick per power of ten from 1e-4 to
    // 1000 makes eight.
    QTest::newRow("the floor stops at a ten-thousandth")
        << QList<double>{500, 1e-7} << true << 1e-4 << 1000.0 << 8;
}

void ChartScalesTest::countAxis() {
    QFETCH(QList<double>, values);
    QFETCH(bool, logarithmic);
    const ChartAxis a = CountAxis({values.begin(), values.end()});
    // QTEST compares with the named column of the current row, so these names must match those in
    // countAxis_data.
    QTEST(a.Logarithmic, "logarithmic");
    QTEST(a.Min, "min");
    QTEST(a.Max, "max");
    QTEST(a.Ticks, "ticks");
    // Only the top is checked against the values: zeros and very small expectations may lie below
    // the minimum of a logarithmic axis.
    for (double v : values)
        QVERIFY(v <= a.Max);
    // Even steps exist only on the linear axis; the logarithmic ticks are powers of ten, and 1000
    // / (7 - 1) is not whole.
    if (!logarithmic) QCOMPARE(a.Max / (a.Ticks - 1), std::round(a.Max / (a.Ticks - 1)));
}

QTEST_GUILESS_MAIN(ChartScalesTest)
#include "test_chart_scales.moc"
