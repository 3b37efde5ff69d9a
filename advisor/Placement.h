#pragma once
// Where the Advisor goes beside the table: a pure rule over rectangles, so a
// screen of any size can be tried without one.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace advisor {

struct Placement {
    QPoint advisor;      // the Advisor's top left corner (of its frame)
    QPoint table;        // the table's, moved when both fit only that way
    bool beside = false; // on the table's left or right, tops aligned
};

// table: the table's frame now; advisor: the size of the Advisor's frame;
// screen: the screen's available area; gap: the space between the two.
// Never over the table where the screen has room for both: on its right,
// else on its left, else beside it with the table moved so both fit, else
// below or above (the table moved as little as it takes). On a screen too
// small for both, wherever it covers the least of the table.
Placement PlaceAdvisor(const QRect& table, const QSize& advisor, const QRect& screen, int gap = 8);

} // namespace advisor
