// The credit level pictures: a growing chip stack under a row of stars
// (large), and a numbered chip in the level's colour (small).

#include "resources/PictureKit.h"

namespace pictures {

namespace {

// Indexed by level, 0 to 5, which is the picture number less 201, halved.
const QColor LevelColours[6] = {QColor(196, 120, 56), QColor(170, 176, 190), QColor(232, 188, 40),
                                QColor(206, 30, 64),  QColor(32, 168, 96),   QColor(70, 150, 255)};

// y is the middle of the top face; with the 4.6 px edge the chip reaches from y - 4.5 to y + 9.1.
// The top face is painted after the side, whose straight upper end it hides.
void DrawStackChip(QPainter& p, qreal cx, qreal y, qreal w, const QColor& c) {
    const qreal h = 9, edge = 4.6;
    QLinearGradient side(cx - w / 2, 0, cx + w / 2, 0);
    side.setColorAt(0, c.darker(150));
    side.setColorAt(0.4, c.lighter(115));
    side.setColorAt(1, c.darker(170));
    QPainterPath body;
    body.moveTo(cx - w / 2, y);
    body.lineTo(cx - w / 2, y + edge);
    body.arcTo(QRectF(cx - w / 2, y + edge - h / 2, w, h), 180, 180);
    body.lineTo(cx + w / 2, y);
    body.closeSubpath();
    p.setPen(QPen(c.darker(220), 0.6));
    p.setBrush(side);
    p.drawPath(body);
    // Edge stripes.
    p.setPen(QPen(QColor(250, 250, 245, 220), 1.6));
    for (qreal f : {-0.34, 0.0, 0.34})
        p.drawLine(QPointF(cx + f * w, y + h / 2 - 0.5),
                   QPointF(cx + f * w, y + h / 2 + edge - 1.5));
    p.setPen(QPen(c.darker(180), 0.6));
    p.setBrush(c.lighter(110));
    p.drawEllipse(QRectF(cx - w / 2, y - h / 2, w, h));
    p.setPen(QPen(QColor(255, 255, 255, 160), 0.8, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(cx - w * 0.32, y - h * 0.32, w * 0.64, h * 0.64));
}

void PaintLarge(QPainter& p, int level) {
    const QColor c = LevelColours[level];
    QLinearGradient bg(0, 0, 0, 117);
    bg.setColorAt(0, QColor(20, 20, 30, 200));
    bg.setColorAt(1, QColor(0, 0, 0, 220));
    p.setPen(QPen(c, 1.5));
    p.setBrush(bg);
    p.drawRoundedRect(QRectF(1, 1, 71, 115), 6, 6);
    // A glow that brightens with the level.
    QRadialGradient glow(36.5, 70, 40);
    QColor g = c;
    // From 40 at level 0 to 150 at level 5, within the 255 that alpha allows.
    g.setAlpha(40 + level * 22);
    glow.setColorAt(0, g);
    glow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRoundedRect(QRectF(2, 2, 69, 113), 5, 5);

    for (int i = 0; i <= level; ++i) {
        // Keeps the row centred: level 2 puts stars at 25.5, 36.5 and 47.5, and level 5 spreads
        // six from 9 to 64.
        const qreal x = 36.5 + (i - level / 2.0) * 11;
        p.setPen(QPen(QColor(120, 80, 0), 0.6));
        p.setBrush(QColor(255, 214, 60));
        p.drawPath(StarPath(QPointF(x, 11), 5.4, 2.3));
    }
    // From 2 chips at level 0 to 17 at level 5. The top one then lies at y = 90 - 16 * 4.2 = 22.8
    // and reaches up to 18.3, just below the stars, so a taller stack would run into them.
    const int chips = 2 + 3 * level;
    for (int i = 0; i < chips; ++i) {
        // A fixed pattern, -1, 0, 1, -0.5, 0.5, repeated every five chips: the stack looks uneven,
        // yet the same at each paint.
        const qreal wobble = (i * 37 % 5 - 2) * 0.5;
        DrawStackChip(p, 36.5 + wobble, 90 - i * 4.2, 42, i % 2 ? c : c.lighter(112));
    }
    const PictureWordPlace word = LevelWord(201 + 2 * level);
    p.setPen(QColor(255, 255, 255));
    p.setFont(word.font);
    p.drawText(word.box, word.flags, word.text);
}

void PaintSmall(QPainter& p, int level) {
    const QColor c = LevelColours[level];
    DrawChip(p, QPointF(18, 18), 16.5, c);
    p.setPen(Qt::NoPen);
    p.setBrush(c.lighter(125));
    p.drawEllipse(QPointF(18, 18), 8.5, 8.5);
    DrawOutlinedText(p, QRectF(0, 0, 36, 36), Qt::AlignCenter, QString::number(level + 1),
                     SansFont(13, true), QColor(255, 255, 255), c.darker(200), 1.2);
}

} // namespace

// "Level %1" and plain "Level" both give "Level 3" for 205. The text is fitted 2 px in from each
// side, but the full box is returned.
PictureWordPlace LevelWord(int number) {
    const int level = (number - 201) / 2;
    const QString words = CurrentPictureWords().level;
    const QString number1 = QString::number(level + 1);
    const QString text = words.contains(QLatin1String("%1"))
                             ? QString(words).replace(QLatin1String("%1"), number1)
                             : words + QLatin1Char(' ') + number1;
    const QRectF box(0, 100, 73, 14);
    const FittedWord fitted =
        FitWord(text, box.adjusted(2, 0, -2, 0), SansFont(10, true), SmallestWordPixels);
    return {number, fitted.text, box, fitted.font, Qt::AlignCenter, fitted.fits};
}

// The halving drops the remainder, so 201 and 202 share level 0, and 211 and 212 share level 5.
void PaintLevel(QPainter& p, int number) {
    const int level = (number - 201) / 2;
    if (number % 2)
        PaintLarge(p, level);
    else
        PaintSmall(p, level);
}

} // namespace pictures
