#pragma once
// The strategy chart's lines in the player's language. A line is read by
// what it says (a made hand, so many cards to a straight flush named by their
// ranks or counted by their ways, a single card of some ranks, ...) and said
// again in the Advisor's texts; the chart itself and the strategy tool keep
// their English.

#include <QString>
#include <string>

namespace advisor {

struct ChartWording {
    QString Text;
    // False for a line of a form the Advisor does not know: Text is then the
    // line as the chart prints it.
    bool Known = false;
};
// One line of strategy::ChartLines in the texts now loaded (AdvisorText).
ChartWording WordChartLine(const std::string& line);

} // namespace advisor
