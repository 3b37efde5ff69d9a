/*
 * Supplies the drawing pieces that the picture routines share: fonts with fallback families,
 * suits, outlined text, stars, plates and chips. A suit passes through a chain: SuitBox turns
 * centre and height into a box, SuitPath stretches a unit shape over it, and DrawSuit fills the
 * result. FitWord settles a word's size and line break, and DrawOutlinedText can then set it line
 * by line. Nothing is remembered between calls. DrawSuit, DrawOutlinedText and DrawChip give the
 * painter back as they found it, while DrawPlate leaves its own pen and brush set.
 */
#include "resources/PictureKit.h"

#include "resources/Themes.h"

#include <QtMath>

namespace pictures {

namespace {
QFont MakeFont(const QStringList& families, qreal pixelSize, bool bold, int stretch) {
    QFont f;
    f.setFamilies(families);
    // Qt wants a pixel size above zero, so 0.3, which rounds to 0, becomes 1.
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    if (stretch != QFont::Unstretched) f.setStretch(stretch);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}
} // namespace

QFont SansFont(qreal pixelSize, bool bold, int stretch) {
    return MakeFont({"DejaVu Sans", "Liberation Sans", "Arial", "Sans Serif"}, pixelSize, bold,
                    stretch);
}

// At each size one line is tried before two, and both before the next smaller size. A font already
// below minPixels, or one set in points (pixelSize() is then -1), skips the loop and comes back
// unchanged with fits false. The box height counts only for two lines.
FittedWord FitWord(const QString& text, const QRectF& box, const QFont& font, int minPixels,
                   bool wrap) {
    QFont f = font;
    const int from = font.pixelSize();
    for (int px = from; px >= minPixels; --px) {
        if (px != from) f.setPixelSize(px);
        const QFontMetricsF fm(f);
        if (fm.horizontalAdvance(text) <= box.width()) return {text, f, true};
        if (!wrap || fm.height() + fm.lineSpacing() > box.height()) continue;
        // The blank that leaves the wider of the two lines narrowest.
        qreal best = box.width() + 1;
        // Stays -1 when no break comes near fitting. With letters 10 wide and blanks 4, "A BB CCC"
        // can break into 10 and 54 or into 34 and 30; the second wins with 34.
        int at = -1;
        for (int i = text.indexOf(QLatin1Char(' ')); i > 0;
             i = text.indexOf(QLatin1Char(' '), i + 1)) {
            const qreal wider =
                qMax(fm.horizontalAdvance(text.left(i)), fm.horizontalAdvance(text.mid(i + 1)));
            if (wider < best) {
                best = wider;
                at = i;
            }
        }
        if (at > 0 && best <= box.width())
            return {text.left(at) + QLatin1Char('\n') + text.mid(at + 1), f, true};
    }
    return {text, f, false};
}

QFont SerifFont(qreal pixelSize, bool bold) {
    return MakeFont({"DejaVu Serif", "Liberation Serif", "Times New Roman", "Serif"}, pixelSize,
                    bold, QFont::Unstretched);
}

QPainterPath SuitPath(int suit, const QRectF& box) {
    QPainterPath s;
    switch (suit) {
    case 1:
        s.moveTo(0.5, 0.97);
        s.cubicTo(0.42, 0.82, 0.0, 0.62, 0.0, 0.32);
        s.cubicTo(0.0, 0.12, 0.14, 0.02, 0.28, 0.02);
        s.cubicTo(0.40, 0.02, 0.47, 0.10, 0.5, 0.2);
        s.cubicTo(0.53, 0.10, 0.60, 0.02, 0.72, 0.02);
        s.cubicTo(0.86, 0.02, 1.0, 0.12, 1.0, 0.32);
        s.cubicTo(1.0, 0.62, 0.58, 0.82, 0.5, 0.97);
        break;
    case 2:
        s.moveTo(0.5, 0.0);
        s.quadTo(0.66, 0.28, 0.92, 0.5);
        s.quadTo(0.66, 0.72, 0.5, 1.0);
        s.quadTo(0.34, 0.72, 0.08, 0.5);
        s.quadTo(0.34, 0.28, 0.5, 0.0);
        break;
    case 3: {
        QPainterPath lobes;
        lobes.addEllipse(QPointF(0.5, 0.25), 0.23, 0.23);
        lobes.addEllipse(QPointF(0.25, 0.57), 0.23, 0.23);
        lobes.addEllipse(QPointF(0.75, 0.57), 0.23, 0.23);
        lobes.addEllipse(QPointF(0.5, 0.48), 0.14, 0.14);
        QPainterPath stem;
        stem.moveTo(0.47, 0.55);
        stem.cubicTo(0.46, 0.80, 0.40, 0.93, 0.28, 1.0);
        stem.lineTo(0.72, 1.0);
        stem.cubicTo(0.60, 0.93, 0.54, 0.80, 0.53, 0.55);
        stem.closeSubpath();
        // The circles overlap, and Qt's default odd-even rule would leave holes there; the rule
        // has to be set before united reads the shape.
        lobes.setFillRule(Qt::WindingFill);
        s = lobes.united(stem);
        break;
    }
    default:
        s.moveTo(0.5, 0.0);
        s.cubicTo(0.58, 0.16, 1.0, 0.36, 1.0, 0.62);
        s.cubicTo(1.0, 0.80, 0.86, 0.88, 0.73, 0.88);
        s.cubicTo(0.62, 0.88, 0.55, 0.82, 0.52, 0.76);
        s.cubicTo(0.54, 0.86, 0.60, 0.95, 0.72, 1.0);
        s.lineTo(0.28, 1.0);
        s.cubicTo(0.40, 0.95, 0.46, 0.86, 0.48, 0.76);
        s.cubicTo(0.45, 0.82, 0.38, 0.88, 0.27, 0.88);
        s.cubicTo(0.14, 0.88, 0.0, 0.80, 0.0, 0.62);
        s.cubicTo(0.0, 0.36, 0.42, 0.16, 0.5, 0.0);
        break;
    }
    QTransform t;
    // Points are scaled first and moved second, the reverse of the call order: (0.5, 1) in a box
    // of 8 x 10 at (10, 20) becomes (14, 30).
    t.translate(box.left(), box.top());
    t.scale(box.width(), box.height());
    return t.map(s);
}

QColor SuitColour(int suit) {
    return suit <= 2 ? QColor(200, 22, 36) : QColor(22, 22, 28);
}

QRectF SuitBox(int suit, QPointF centre, qreal height) {
    const qreal width = suit == 2 ? height * 0.78 : height * 0.92;
    return QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height);
}

void DrawSuit(QPainter& p, int suit, QPointF centre, qreal height, bool upsideDown,
              const QColor& colour) {
    p.save();
    p.translate(centre);
    if (upsideDown) p.rotate(180);
    p.setPen(Qt::NoPen);
    // The default argument is an invalid QColor, which stands for the suit's own colour.
    p.setBrush(colour.isValid() ? colour : SuitColour(suit));
    p.drawPath(SuitPath(suit, SuitBox(suit, QPointF(0, 0), height)));
    p.restore();
}

QPointF TitleSuitCentre(int suit) {
    return QPointF(112 + suit * 13, 13);
}

void DrawOutlinedText(QPainter& p, const QRectF& box, int flags, const QString& text,
                      const QFont& font, const QColor& fill, const QColor& outline,
                      qreal outlineWidth) {
    QPainterPath path;
    const QFontMetricsF fm(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The lines' block is placed as one line of its height would be.
    const qreal block = fm.height() + (lines.size() - 1) * fm.lineSpacing();
    qreal y = box.top() + fm.ascent();
    // Centres the whole block: with ascent 8, descent 2 and line spacing 11, two lines make a
    // block of 21, and around y = 50 the baselines are 47.5 and 58.5.
    if (flags & Qt::AlignVCenter)
        y = box.center().y() + (fm.ascent() - fm.descent()) / 2 - (block - fm.height()) / 2;
    else if (flags & Qt::AlignBottom)
        y = box.bottom() - fm.descent() - (block - fm.height());
    for (const QString& line : lines) {
        const qreal w = fm.horizontalAdvance(line);
        qreal x = box.left();
        if (flags & Qt::AlignHCenter)
            x = box.center().x() - w / 2;
        else if (flags & Qt::AlignRight)
            x = box.right() - w;
        path.addText(QPointF(x, y), font, line);
        y += fm.lineSpacing();
    }
    p.save();
    if (outlineWidth > 0) {
        // The pen straddles the glyph edge and the fill then covers its inner half, so twice the
        // width leaves outlineWidth showing outside.
        p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

QPainterPath StarPath(QPointF centre, qreal outer, qreal inner, int points) {
    QPainterPath s;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = i % 2 ? inner : outer;
        // Starts straight up, since y grows downwards, and alternates outer and inner corners;
        // five points give ten corners 36 degrees apart.
        const qreal a = -M_PI / 2 + i * M_PI / points;
        const QPointF pt(centre.x() + r * qCos(a), centre.y() + r * qSin(a));
        if (i == 0)
            s.moveTo(pt);
        else
            s.lineTo(pt);
    }
    s.closeSubpath();
    return s;
}

void DrawPlate(QPainter& p, const QRectF& r, const QBrush& fill, const QColor& border,
               int shineAlpha) {
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, 5, 5);
    p.setPen(QPen(QColor(255, 255, 255, shineAlpha), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 4, 4);
}

void DrawChip(QPainter& p, QPointF c, qreal r, const QColor& colour) {
    p.save();
    p.setPen(QPen(colour.darker(160), r * 0.06));
    p.setBrush(colour);
    p.drawEllipse(c, r, r);
    // The edge spots of a casino chip.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 245));
    for (int i = 0; i < 6; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 60);
        p.drawRect(QRectF(-r * 0.14, -r * 0.98, r * 0.28, r * 0.26));
        p.restore();
    }
    // Dash lengths count in pen widths, so the pattern grows with the chip.
    p.setPen(QPen(QColor(250, 250, 245, 200), r * 0.06, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.62, r * 0.62);
    p.restore();
}

bool IsThemeBase(int base) {
    return ThemeIndex(base) >= 0;
}

} // namespace pictures
