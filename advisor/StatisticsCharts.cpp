#include "advisor/StatisticsCharts.h"

#include "advisor/AdvisorTexts.h"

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
    chart.lastHand = OnAxis(double(s.Hands), 1.0, MaxChartCount);
    chart.exact = OnAxis(exact, 0.0, MaxPercent);
    chart.played.append(QPointF(0, 0));
    double top = chart.exact;
    for (const auto& [hand, value] : s.History) {
        const double percent = OnAxis(value * 100.0, 0.0, MaxPercent);
        chart.played.append(QPointF(OnAxis(double(hand), 0.0, chart.lastHand), percent));
        top = std::max(top, percent);
    }
    chart.top = std::clamp(std::ceil(top / 50.0) * 50.0, 50.0, MaxPercent);
    return chart;
}

HandsChart HandsChartOf(const AdvisorStatistics& s, const QStringList& categories) {
    HandsChart chart;
    chart.title = AdvisorText("Hands");
    chart.countName = AdvisorText("Count");
    chart.expectedName = AdvisorText("Expected");
    chart.categories = categories;
    // Counts span five powers of ten; a log scale shows them all. A count
    // of 0 is drawn at the floor.
    chart.floor = 0.1;
    double most = 1;
    for (int c = 1; c < HandCategoryCount; ++c) {
        const double count = OnAxis(double(s.Counts[c]), chart.floor, MaxChartCount);
        const double expected = OnAxis(s.Expected[c], chart.floor, MaxChartCount);
        chart.counts.append(count);
        chart.expected.append(expected);
        most = std::max({most, count, expected});
    }
    chart.top = std::pow(10.0, std::ceil(std::log10(most * 1.5)));
    return chart;
}

} // namespace advisor
