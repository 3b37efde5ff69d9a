/*
 * Turns prepared chart data into Qt Charts objects and shows them in a view made by CreateView.
 * Each Show call builds a whole new chart, adds its series, then its axes, ties the two together
 * and hands the result to Replace, so nothing is carried over from the chart before. Ranges and
 * tick counts are used as they come, unchecked.
 */
#include "advisor/chartsplugin/AdvisorChartsPlugin.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>

namespace advisor {

namespace {

// The chart library lays out titles, legends and labels as markup; the
// texts come from the language file and are shown as written.
QString Plain(const QString& text) {
    return text.toHtmlEscaped();
}

QStringList Plain(const QStringList& texts) {
    QStringList escaped;
    for (const QString& text : texts)
        escaped << Plain(text);
    return escaped;
}

// The chart has no owner until Replace gives it to a view.
QChart* MakeChart(const QString& title, const ChartFonts& fonts) {
    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->setTitleFont(fonts.title);
    chart->legend()->setFont(fonts.legend);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeRectangle);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setTitle(Plain(title));
    return chart;
}

// The cast is unchecked, so view must come from CreateView. setChart takes the new chart and
// releases the old one to the caller; it is deleted here, with its series and axes, once the view
// has let go of it.
void Replace(QWidget* view, QChart* chart) {
    auto* chartView = static_cast<QChartView*>(view);
    QChart* old = chartView->chart();
    chartView->setChart(chart);
    delete old;
}

} // namespace

// The view starts with an empty chart of its own, which the first Show call replaces. It takes no
// focus, so keys stay with the window around it.
QWidget* AdvisorChartsPlugin::CreateView(QWidget* parent) {
    auto* view = new QChartView(parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFocusPolicy(Qt::NoFocus);
    return view;
}

void AdvisorChartsPlugin::ShowReturn(QWidget* view, const ReturnChart& c) {
    QChart* chart = MakeChart(c.title, c.fonts);
    auto* played = new QLineSeries;
    played->setName(Plain(c.playedName));
    played->append(c.played);
    auto* perfect = new QLineSeries;
    perfect->setName(Plain(c.exactName));
    // A level line needs only its two ends, hand 0 and the last hand of the axis.
    perfect->append(0, c.exact);
    perfect->append(c.lastHand, c.exact);
    played->setPen(QPen(c.playedColour, 2));
    perfect->setPen(QPen(c.exactColour, 2, Qt::DashLine));
    chart->addSeries(played);
    chart->addSeries(perfect);
    auto* handsAxis = new QValueAxis;
    handsAxis->setRange(0, c.lastHand);
    handsAxis->setLabelFormat(QStringLiteral("%d"));
    // The count includes both ends: 6 ticks on 0 to 100 stand at 0, 20, 40 and so on. The %d
    // labels show whole numbers only, so the steps have to be whole.
    handsAxis->setTickCount(c.handTicks);
    handsAxis->setTitleText(c.handsTitle);
    auto* percentAxis = new QValueAxis;
    percentAxis->setRange(0, c.top);
    percentAxis->setLabelFormat(QStringLiteral("%d"));
    percentAxis->setTickCount(c.percentTicks);
    percentAxis->setTitleText(c.percentTitle);
    for (QValueAxis* axis : {handsAxis, percentAxis}) {
        axis->setLabelsFont(c.fonts.labels);
        axis->setTitleFont(c.fonts.labels);
        axis->setTruncateLabels(false);
    }
    // An axis must belong to the chart before a series can be attached to it; unattached, the
    // lines would not follow its range.
    chart->addAxis(handsAxis, Qt::AlignBottom);
    chart->addAxis(percentAxis, Qt::AlignLeft);
    for (QLineSeries* series : {played, perfect}) {
        series->attachAxis(handsAxis);
        series->attachAxis(percentAxis);
    }
    Replace(view, chart);
}

void AdvisorChartsPlugin::ShowHands(QWidget* view, const HandsChart& c) {
    QChart* chart = MakeChart(c.title, c.fonts);
    auto* count = new QBarSet(Plain(c.countName));
    auto* expected = new QBarSet(Plain(c.expectedName));
    count->setColor(c.countColour);
    expected->setColor(c.expectedColour);
    // Value i of either set is drawn at category i, so both lists must follow the order of
    // c.categories.
    count->append(c.counts);
    expected->append(c.expected);
    auto* bars = new QHorizontalBarSeries;
    bars->append(count);
    bars->append(expected);
    chart->addSeries(bars);
    auto* categories = new QBarCategoryAxis;
    categories->append(Plain(c.categories));
    categories->setLabelsFont(c.fonts.labels);
    categories->setGridLineVisible(false);
    QAbstractAxis* counts = nullptr;
    if (c.logarithmic) {
        auto* log = new QLogValueAxis;
        log->setBase(10);
        // Zero has no logarithm, so the floor must be above 0. Ticks fall on powers of ten, 0.1 to
        // 1000 giving five, which is why c.ticks serves the linear axis alone and the labels need
        // %g for 0.1.
        log->setRange(c.floor, c.top);
        log->setLabelFormat(QStringLiteral("%g"));
        log->setMinorTickCount(-1);
        counts = log;
    } else {
        auto* linear = new QValueAxis;
        linear->setRange(c.floor, c.top);
        linear->setTickCount(c.ticks);
        linear->setLabelFormat(QStringLiteral("%d"));
        counts = linear;
    }
    counts->setLabelsFont(c.fonts.labels);
    counts->setTitleText(c.countTitle);
    counts->setTitleFont(c.fonts.labels);
    categories->setTruncateLabels(false);
    counts->setTruncateLabels(false);
    // The first category is drawn at the bottom, the last at the top.
    chart->addAxis(categories, Qt::AlignLeft);
    chart->addAxis(counts, Qt::AlignBottom);
    bars->attachAxis(categories);
    bars->attachAxis(counts);
    Replace(view, chart);
}

} // namespace advisor
