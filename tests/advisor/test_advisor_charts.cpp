// The Advisor's Charts page: the session's return against perfect play and
// the winning hands against their expected counts, drawn from the statistics.
#include "advisor_fixture.h"

#include "advisor/AdvisorTexts.h"
#include "advisor/ChartsBackend.h"
#include "advisor/StatisticsCharts.h"
#include "rules/mdlHands.h"

#include <QFile>
#include <QPluginLoader>
#include <QTabWidget>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>
#include <QtTest>
#include <cmath>

using namespace advisor;
using namespace strategy;

namespace {

// The game loads the charts from beside the program, here the fixture's folder.
void ProvideChartsPlugin(AdvisorFixture& f) {
    const QString name = QStringLiteral("quintalor-charts.so");
    QVERIFY(QFile::copy(QStringLiteral(QUINTALOR_PROGRAM_DIR "/") + name, f.folder.filePath(name)));
}

QChart* ChartTitled(AdvisorWindow* advisor, const QString& title) {
    for (QChartView* view : advisor->findChildren<QChartView*>())
        if (view->chart() && view->chart()->title() == title) return view->chart();
    return nullptr;
}

QList<QPointF> Points(QAbstractSeries* series) {
    auto* line = qobject_cast<QLineSeries*>(series);
    return line ? line->points() : QList<QPointF>();
}

} // namespace

class AdvisorChartsTest : public QObject {
    Q_OBJECT
  private slots:
    void chartsShowTheStatistics();
    void axesStayFinite();
};

void AdvisorChartsTest::chartsShowTheStatistics() {
    AdvisorFixture f;
    ProvideChartsPlugin(f);
    AdvisorWindow* advisor = f.OpenAdvisor();
    // A flush held at bet 2, then nothing at bet 1.
    f.WinFlush(2);
    f.table->imgTake_MouseDown(1);
    f.StartHand();
    f.Deal({Spades(2), Spades(9), Clubs(4), Hearts(13), Diamonds(6)});
    f.Draw({Clubs(3), Diamonds(5), Hearts(8), Spades(10), Clubs(12)});
    advisor->tabPages->setCurrentIndex(3);

    const AdvisorStatistics& s = advisor->Statistics();
    QCOMPARE(s.Hands, int64_t(2));
    const double exact = StrategyEngine().AnalyseGame(false).Return.Value() * 100.0;

    QChart* returns = ChartTitled(advisor, AdvisorText("Return"));
    QVERIFY(returns);
    const QList<QAbstractSeries*> lines = returns->series();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0]->name(), AdvisorText("Return"));
    QCOMPARE(lines[1]->name(), AdvisorText("Exact Return"));
    // 14 paid for 2 staked, then nothing more for 1 more staked.
    const QList<QPointF> played{{0, 0}, {1, 700.0}, {2, 1400.0 / 3.0}};
    QCOMPARE(Points(lines[0]), played);
    QCOMPARE(Points(lines[1]), (QList<QPointF>{{0, exact}, {2, exact}}));
    auto* handsAxis = qobject_cast<QValueAxis*>(returns->axes(Qt::Horizontal).value(0));
    auto* percentAxis = qobject_cast<QValueAxis*>(returns->axes(Qt::Vertical).value(0));
    QVERIFY(handsAxis && percentAxis);
    // Whole hands at every tick: 0, 1, 2.
    QCOMPARE(handsAxis->max(), 2.0);
    QCOMPARE(handsAxis->tickCount(), 3);
    QCOMPARE(handsAxis->titleText(), QString("hands"));
    QCOMPARE(percentAxis->min(), 0.0);
    // The highest point, rounded up to a round step: 0, 200, ... 800.
    QCOMPARE(percentAxis->max(), 800.0);
    QCOMPARE(percentAxis->tickCount(), 5);
    QCOMPARE(percentAxis->titleText(), QString("%"));

    QChart* hands = ChartTitled(advisor, AdvisorText("Hands"));
    QVERIFY(hands);
    QCOMPARE(hands->series().size(), 1);
    auto* bars = qobject_cast<QHorizontalBarSeries*>(hands->series()[0]);
    QVERIFY(bars);
    const QList<QBarSet*> sets = bars->barSets();
    QCOMPARE(sets.size(), 2);
    QCOMPARE(sets[0]->label(), AdvisorText("Count"));
    QCOMPARE(sets[1]->label(), AdvisorText("Expected"));
    QStringList names;
    // Every category, no win first; small counts as they are, on a linear axis.
    for (int c = 0; c < HandCategoryCount; ++c) {
        QCOMPARE(sets[0]->at(c), double(s.Counts[c]));
        QCOMPARE(sets[1]->at(c), s.Expected[c]);
        names << (c == HandNone ? AdvisorText("Nothing") : Txt("SCORE TABLE", CategoryKey(c)));
    }
    QCOMPARE(sets[0]->at(HandFlush), 1.0);
    QCOMPARE(sets[0]->at(HandNone), 1.0);
    auto* categories = qobject_cast<QBarCategoryAxis*>(hands->axes(Qt::Vertical).value(0));
    auto* counts = qobject_cast<QValueAxis*>(hands->axes(Qt::Horizontal).value(0));
    QVERIFY(categories && counts);
    QCOMPARE(categories->categories(), names);
    // The flushes expected, a little over one, the most of any row: 0, 1, 2.
    QVERIFY(s.Expected[HandFlush] > 1 && s.Expected[HandFlush] < 2);
    QCOMPARE(counts->min(), 0.0);
    QCOMPARE(counts->max(), 2.0);
    QCOMPARE(counts->tickCount(), 3);

    // A hand played while the page shows is drawn at once.
    f.StartHand();
    f.Deal({Spades(3), Spades(10), Clubs(5), Hearts(12), Diamonds(7)});
    f.Draw({Hearts(3), Clubs(6), Diamonds(9), Spades(4), Hearts(8)});
    returns = ChartTitled(advisor, AdvisorText("Return"));
    QVERIFY(returns);
    QCOMPARE(Points(returns->series()[0]).size(), 4);
    QCOMPARE(Points(returns->series()[1]).value(1), QPointF(3, exact));
}

// Numbers far beyond any session (as a forged file would hold, were it not
// refused) still give finite axes with every point on them, and draw.
void AdvisorChartsTest::axesStayFinite() {
    AdvisorStatistics s;
    s.Hands = int64_t(9e15);
    s.Counts[HandFlush] = int64_t(9e15);
    s.Expected.fill(1.1e308);
    s.History = {{1, 1e300}, {int64_t(9e15), 1e306}};
    QStringList names;
    for (int c = 0; c < HandCategoryCount; ++c)
        names << QString::number(c);
    const ReturnChart returns = ReturnChartOf(s, 1e308 * 10);
    const HandsChart hands = HandsChartOf(s, names);
    const auto finite = [](double low, double high) {
        return std::isfinite(low) && std::isfinite(high) && low < high;
    };
    QVERIFY(finite(0, returns.lastHand) && finite(0, returns.top));
    QVERIFY(returns.exact <= returns.top);
    for (const QPointF& p : returns.played)
        QVERIFY(p.x() >= 0 && p.x() <= returns.lastHand && p.y() >= 0 && p.y() <= returns.top);
    QVERIFY(finite(hands.floor, hands.top) && hands.floor > 0);
    for (const QList<qreal>& bars : {hands.counts, hands.expected})
        for (qreal v : bars)
            QVERIFY(v >= hands.floor && v <= hands.top);

    QPluginLoader loader(QStringLiteral(QUINTALOR_PROGRAM_DIR "/quintalor-charts.so"));
    auto* charts = qobject_cast<ChartsBackend*>(loader.instance());
    QVERIFY2(charts, qPrintable(loader.errorString()));
    QWidget page;
    page.resize(400, 600);
    QWidget* view = charts->CreateView(&page);
    view->resize(400, 300);
    charts->ShowReturn(view, returns);
    charts->ShowHands(view, hands);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(!page.grab().isNull());
}

QTEST_MAIN(AdvisorChartsTest)
#include "test_advisor_charts.moc"
