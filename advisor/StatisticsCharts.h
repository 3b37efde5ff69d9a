#pragma once
// What the Charts page draws, worked out from the statistics: every point and
// every axis end finite and on its axis, whatever numbers the statistics hold,
// so the chart library never meets a range it cannot lay out.

#include "advisor/AdvisorStatistics.h"
#include "advisor/ChartsBackend.h"

#include <QStringList>

namespace advisor {

// The highest hand number and count an axis reaches: far above any session.
inline constexpr double MaxChartCount = 1e15;

// The running return against perfect play (exact, in percent); the texts
// from the Advisor's own, colours and fonts left to the caller.
ReturnChart ReturnChartOf(const AdvisorStatistics& s, double exact);
// The final hands, named by categories (no win first, the top hand last),
// against their expected counts.
HandsChart HandsChartOf(const AdvisorStatistics& s, const QStringList& categories);

} // namespace advisor
