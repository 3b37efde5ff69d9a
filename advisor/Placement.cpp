#include "advisor/Placement.h"

#include <algorithm>
#include <array>
#include <climits>

namespace advisor {

namespace {

// The offset that brings [lo, lo + size) inside [min, max], as small as
// possible; the start edge wins when it cannot fit.
int Clamp(int lo, int size, int min, int max) {
    return std::max(min, std::min(lo, max - size + 1));
}

int Overlap(const QRect& a, const QRect& b) {
    const QRect i = a.intersected(b);
    return i.isEmpty() ? 0 : i.width() * i.height();
}

} // namespace

Placement PlaceAdvisor(const QRect& table, const QSize& advisor, const QRect& screen, int gap) {
    if (!screen.isValid()) return {table.topRight() + QPoint(gap + 1, 0), table.topLeft(), true};
    const int w = advisor.width(), h = advisor.height();
    const int top = Clamp(table.top(), std::max(h, table.height()), screen.top(), screen.bottom());

    // Beside the table as it stands, tops aligned.
    const int right = table.right() + 1 + gap, left = table.left() - gap - w;
    const auto fitsAcross = [&](int x) {
        return x >= screen.left() && x + w - 1 <= screen.right();
    };
    const int advisorTop = Clamp(table.top(), h, screen.top(), screen.bottom());
    if (fitsAcross(right) && table.top() >= screen.top() && table.top() + h - 1 <= screen.bottom())
        return {{right, table.top()}, table.topLeft(), true};
    if (fitsAcross(left) && table.top() >= screen.top() && table.top() + h - 1 <= screen.bottom())
        return {{left, table.top()}, table.topLeft(), true};

    // Side by side with the table moved: table and Advisor as one row.
    const int rowWidth = table.width() + gap + w;
    if (rowWidth <= screen.width() && std::max(h, table.height()) <= screen.height()) {
        // The table moves as little as it takes, to the side with more room.
        const bool advisorRight = screen.right() - table.right() >= table.left() - screen.left();
        int rowLeft = advisorRight ? table.left() : table.left() - gap - w;
        rowLeft = Clamp(rowLeft, rowWidth, screen.left(), screen.right());
        const QPoint tablePos(advisorRight ? rowLeft : rowLeft + w + gap, top);
        const QPoint advisorPos(advisorRight ? rowLeft + table.width() + gap : rowLeft, top);
        return {advisorPos, tablePos, true};
    }

    // One above the other, the Advisor below where it can be.
    const int columnHeight = table.height() + gap + h;
    const int x = Clamp(table.left(), w, screen.left(), screen.right());
    if (columnHeight <= screen.height()) {
        const bool below = screen.bottom() - table.bottom() >= table.top() - screen.top();
        int columnTop = below ? table.top() : table.top() - gap - h;
        columnTop = Clamp(columnTop, columnHeight, screen.top(), screen.bottom());
        const int tableLeft = Clamp(table.left(), table.width(), screen.left(), screen.right());
        const int advisorLeft = Clamp(tableLeft, w, screen.left(), screen.right());
        const QPoint tablePos(tableLeft, below ? columnTop : columnTop + h + gap);
        const QPoint advisorPos(advisorLeft, below ? columnTop + table.height() + gap : columnTop);
        return {advisorPos, tablePos, false};
    }

    // No room for both: the table stays, and the Advisor covers the least of it.
    const std::array<QPoint, 4> tries = {
        QPoint(Clamp(right, w, screen.left(), screen.right()), advisorTop),
        QPoint(Clamp(left, w, screen.left(), screen.right()), advisorTop),
        QPoint(x, Clamp(table.bottom() + 1 + gap, h, screen.top(), screen.bottom())),
        QPoint(x, Clamp(table.top() - gap - h, h, screen.top(), screen.bottom())),
    };
    QPoint best = tries[0];
    int least = INT_MAX;
    for (const QPoint& p : tries) {
        const int covered = Overlap(QRect(p, advisor), table);
        if (covered < least) {
            least = covered;
            best = p;
        }
    }
    return {best, table.topLeft(), false};
}

} // namespace advisor
