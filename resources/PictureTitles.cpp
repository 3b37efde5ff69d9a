// The two title pictures shown while the table waits for a coin.

#include "resources/PictureKit.h"

#include <QtMath>

namespace pictures {

namespace {

// Draws cards overlapping like a held hand, each turned about the pivot. The last card is drawn
// last, so it lies on top.
void FannedCards(QPainter& p, QPointF pivot, qreal scale, int count) {
    for (int i = 0; i < count; ++i) {
        p.save();
        p.translate(pivot);
        // Angles spread evenly around upright, 14 degrees apart: a count of 4 gives -21, -7, 7 and
        // 21.
        p.rotate((i - (count - 1) / 2.0) * 14);
        p.scale(scale, scale);
        // Painter transforms apply to points in reverse order, so this shift comes first and puts
        // a point near the card's bottom centre on the pivot before scaling and turning.
        p.translate(-62.5, -175);
        // With a count of 4 the pictures are 10, 23, 36 and then 40 for the top card.
        PaintCardFace(p, i == count - 1 ? 40 : 1 + 13 * (i % 4) + 9);
        p.restore();
    }
}

void Wordmark(QPainter& p, const QRectF& box, qreal size) {
    const QFont font = SerifFont(size, true);
    QPainterPath path;
    const QFontMetricsF fm(font);
    const QString text = QStringLiteral("Quintalor");
    // addText takes the baseline, not the top edge, so half of ascent minus descent is added to
    // centre the text vertically.
    path.addText(QPointF(box.center().x() - fm.horizontalAdvance(text) / 2,
                         box.center().y() + (fm.ascent() - fm.descent()) / 2),
                 font, text);
    QLinearGradient gold(0, box.top(), 0, box.bottom());
    gold.setColorAt(0, QColor(255, 246, 180));
    gold.setColorAt(0.5, QColor(240, 190, 50));
    gold.setColorAt(1, QColor(170, 110, 20));
    p.save();
    p.setPen(QPen(QColor(0, 0, 0, 150), size * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The wider, translucent stroke goes down first, offset by 2, so the filled word painted next
    // leaves it visible only as a shadow.
    p.drawPath(path.translated(2, 2));
    p.setPen(QPen(QColor(70, 30, 0), size * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(path);
    p.restore();
}

// Draws a four-pointed star. Using the centre as the control point of each curve pulls the sides
// inwards. Pen and brush stay changed on return, so a caller that draws more must set its own.
void Sparkle(QPainter& p, QPointF c, qreal r) {
    QPainterPath s;
    s.moveTo(c.x(), c.y() - r);
    s.quadTo(c, QPointF(c.x() + r, c.y()));
    s.quadTo(c, QPointF(c.x(), c.y() + r));
    s.quadTo(c, QPointF(c.x() - r, c.y()));
    s.quadTo(c, QPointF(c.x(), c.y() - r));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 230));
    p.drawPath(s);
}

} // namespace

// Paints back to front, so the wordmark overlaps the card fans. Number 401 gets the caption and
// suits; any other number gets the banner, and 402 alone also gets rays.
void PaintTitle(QPainter& p, int number) {
    const QRectF all(0, 0, 325, 125);
    if (number == 402) {
        // Rays of light behind the jackpot version.
        p.save();
        p.translate(162.5, 62);
        for (int i = 0; i < 24; ++i) {
            // The rotation accumulates, so 24 steps of 15 degrees complete the circle. A ray spans
            // about 8 degrees, leaving gaps of about 7, and its length of 200 reaches past the
            // corners, roughly 174 away.
            p.rotate(15);
            QPainterPath ray;
            ray.moveTo(0, 0);
            ray.lineTo(200, -14);
            ray.lineTo(200, 14);
            ray.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(i % 2 ? QColor(255, 200, 40, 70) : QColor(255, 120, 20, 50));
            p.drawPath(ray);
        }
        p.restore();
    }
    FannedCards(p, QPointF(30, 120), 0.34, 4);
    FannedCards(p, QPointF(295, 120), 0.34, 4);
    Wordmark(p, QRectF(0, 12, 325, 64), 46);
    if (number == 401) {
        DrawOutlinedText(p, QRectF(0, 80, 325, 20), Qt::AlignCenter,
                         QStringLiteral("V I D E O   P O K E R"), SansFont(13, true),
                         QColor(255, 255, 255), QColor(0, 0, 0, 160), 1.5);
        for (int s = 1; s <= 4; ++s)
            DrawSuit(p, s, QPointF(126 + (s - 1) * 24, 110), 13, false,
                     s <= 2 ? QColor(230, 40, 50) : QColor(240, 240, 240));
    } else {
        p.save();
        p.translate(162.5, 100);
        // The origin is now the banner's centre, so the tilt turns box and text together in place.
        p.rotate(-4);
        QPainterPath banner;
        banner.addRoundedRect(QRectF(-78, -13, 156, 26), 6, 6);
        QLinearGradient red(0, -13, 0, 13);
        red.setColorAt(0, QColor(250, 70, 70));
        red.setColorAt(1, QColor(160, 10, 20));
        p.setPen(QPen(QColor(255, 220, 90), 2));
        p.setBrush(red);
        p.drawPath(banner);
        DrawOutlinedText(p, QRectF(-78, -13, 156, 26), Qt::AlignCenter, QStringLiteral("JACKPOT!"),
                         SansFont(18, true), QColor(255, 240, 120), QColor(90, 0, 0), 1.5);
        p.restore();
        // These points are in title coordinates, so they have to come after the restore.
        for (const QPointF& at : {QPointF(70, 16), QPointF(262, 20), QPointF(300, 62),
                                  QPointF(22, 60), QPointF(120, 10), QPointF(214, 84)})
            Sparkle(p, at, 7);
    }
    Q_UNUSED(all);
}

} // namespace pictures
