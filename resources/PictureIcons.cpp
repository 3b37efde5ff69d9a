// The program icon (two cards and a dollar coin) and the pointing hand, both
// on a 32 x 32 grid and scaled to any size.

#include "resources/PictureKit.h"

namespace pictures {

namespace {

// Draws the card around its own centre, which lands on pivot, so angle tilts it in place. The
// painter's state is restored, so the second card does not inherit the first one's tilt.
void SmallCard(QPainter& p, QPointF pivot, qreal angle, int suit, const QString& rank) {
    p.save();
    p.translate(pivot);
    p.rotate(angle);
    const QRectF r(-8, -11, 16, 22);
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(r, 2, 2);
    p.setPen(SuitColour(suit));
    p.setFont(SansFont(7, true));
    p.drawText(QRectF(-7.5, -11, 8, 8), Qt::AlignCenter, rank);
    DrawSuit(p, suit, QPointF(1, 2), 10);
    p.restore();
}

} // namespace

void PaintProgramIcon(QPainter& p) {
    SmallCard(p, QPointF(11, 14), -16, 1, QStringLiteral("A"));
    SmallCard(p, QPointF(19, 13), 12, 4, QStringLiteral("A"));
    // The coin.
    const QPointF c(22.5, 23.5);
    // The light spot sits 2 px up and left of the coin's centre; past radius 8 the gradient stays
    // at its darker end colour.
    QRadialGradient gold(c - QPointF(2, 2), 8);
    gold.setColorAt(0, QColor(255, 240, 140));
    gold.setColorAt(1, QColor(210, 150, 20));
    p.setPen(QPen(QColor(130, 80, 0), 0.9));
    p.setBrush(gold);
    p.drawEllipse(c, 7.5, 7.5);
    p.setPen(QColor(110, 60, 0));
    p.setFont(SansFont(11, true));
    p.drawText(QRectF(c.x() - 7.5, c.y() - 7.5, 15, 15), Qt::AlignCenter, QStringLiteral("$"));
}

void PaintHandCursor(QPainter& p) {
    // A gloved hand, index finger up; the tip is at (11, 1).
    QPainterPath hand;
    // The control points at y = 0.5 are not reached: the curve peaks at 3 - 0.75 * 2.5 = 1.125,
    // the fingertip's height.
    hand.moveTo(9, 3);
    hand.cubicTo(9, 0.5, 13, 0.5, 13, 3);
    hand.lineTo(13, 13);
    hand.cubicTo(13, 11, 17, 11, 17, 13.5);
    hand.cubicTo(17, 11.5, 21, 11.5, 21, 14.5);
    hand.cubicTo(21, 12.5, 25, 12.5, 25, 15.5);
    hand.lineTo(25, 22);
    hand.cubicTo(25, 27, 22, 30, 17, 30);
    hand.lineTo(14, 30);
    hand.cubicTo(11, 30, 9, 28, 7, 25);
    hand.lineTo(3, 18);
    hand.cubicTo(2, 16, 4.5, 14, 6.5, 16);
    hand.lineTo(9, 19);
    hand.closeSubpath();
    p.setPen(QPen(QColor(0, 0, 0), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(hand);
    p.setPen(QPen(QColor(0, 0, 0), 0.9, Qt::SolidLine, Qt::RoundCap));
    // The finger gaps run down from corners of the outline at x = 17, 21 and 13; drawn before the
    // white fill they would be lost under it.
    p.drawLine(QPointF(17, 13.5), QPointF(17, 19));
    p.drawLine(QPointF(21, 14.5), QPointF(21, 19));
    p.drawLine(QPointF(13, 13), QPointF(13, 19));
}

} // namespace pictures
