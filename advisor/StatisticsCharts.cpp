#include "advisor/StatisticsCharts.h"

#include "advisor/AdvisorTexts.h"
#include "advisor/ChartScales.h"

#include <algorithm>
#include <cmath>

namespace advisor {

namespace {

// v within [low, high]; what is no number at all goes to low.
double OnAxis(double v, double low, double high) {
    if (!(v >= low)) return low;
    return v <= high ? v : high;
}

} // namespace

ReturnChart ReturnChartOf(const AdvisorStatistics& s, double exact) {
    // A return runs to many times the stake only after a lucky first hand.
    constexpr double MaxPercent = 1000.0;
    ReturnChart chart;
    chart.title = chart.playedName = AdvisorText("Return");
    chart.exactName = AdvisorText("Exact Return");
    // Whole hands at every tick.
    const ChartAxis hands = HandAxis(int64_t(OnAxis(double(s.Hands), 1.0, MaxChartCount)));
    chart.lastHand = OnAxis(hands.Max, 1.0, MaxChartCount);
    chart.handTicks = hands.Ticks;
    chart.handsTitle = AdvisorText("Hands Axis");
    chart.percentTitle = QStringLiteral("%");
    chart.exact = OnAxis(exact, 0.0, MaxPercent);
    chart.played.append(QPointF(0, 0));
    double top = chart.exact;
    for (const auto& [hand, value] : s.History) {
        const double percent = OnAxis(value * 100.0, 0.0, MaxPercent);
        chart.played.append(QPointF(OnAxis(double(hand), 0.0, chart.lastHand), percent));
        top = std::max(top, percent);
    }
    const ChartAxis percent = PercentAxis(std::clamp(top, 50.0, MaxPercent));
    chart.top = percent.Max;
    chart.percentTicks = percent.Ticks;
    return chart;
}

HandsChart HandsChartOf(const AdvisorStatistics& s, const QStringList& categories) {
    HandsChart chart;
    chart.title = AdvisorText("Hands");
    chart.countName = AdvisorText("Count");
    chart.expectedName = AdvisorText("Expected");
    chart.countTitle = AdvisorText("Hands Axis");
    chart.categories = categories;
    // Every category, no win included; linear while the counts are small,
    // so 1 against 2 reads as that, and a log scale when they span powers
    // of ten, its floor below the smallest expectation.
    std::vector<double> values;
    for (int c = 0; c < HandCategoryCount; ++c)
        for (double v : {double(s.Counts[c]), s.Expected[c]})
            values.push_back(OnAxis(v, 0.0, MaxChartCount));
    const ChartAxis axis = CountAxis(values);
    chart.logarithmic = axis.Logarithmic;
    chart.floor = axis.Min;
    chart.top = axis.Max;
    chart.ticks = axis.Ticks;
    for (size_t i = 0; i < values.size(); i += 2) {
        // A count of 0 on a log scale is drawn at its floor.
        chart.counts.append(OnAxis(values[i], chart.floor, chart.top));
        chart.expected.append(OnAxis(values[i + 1], chart.floor, chart.top));
    }
    return chart;
}

} // namespace advisor
