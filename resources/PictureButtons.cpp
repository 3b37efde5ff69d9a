// The sixteen picture buttons: a lit, glossy face when enabled, a flat grey
// one when disabled.

#include "resources/PictureKit.h"

namespace pictures {

namespace {

// The word is held as a pointer to member, so a style only says which word it uses and the text is
// read from CurrentPictureWords() whenever the button is fitted.
struct ButtonStyle {
    QString PictureWords::*word;
    const char* before; // the button's mark around its word
    const char* after;
    QColor face;
    QColor ink;
};

// The order is tied to the picture numbers: (number - 80) / 2 picks the row, so 80 and 81 use row
// 0 and 94 and 95 use row 7. Rows 4 and 5 are also picked out by index in the functions below, so
// they cannot move alone.
const ButtonStyle Styles[] = {
    {&PictureWords::bet, "", "", QColor(238, 186, 40), QColor(60, 36, 0)},
    {&PictureWords::deal, "", "", QColor(52, 170, 70), QColor(255, 255, 255)},
    {&PictureWords::raise, "", " \u00d72", QColor(232, 110, 28), QColor(255, 255, 255)},
    {&PictureWords::take, "$ ", "", QColor(40, 110, 210), QColor(255, 255, 255)},
    {&PictureWords::higher, "", "", QColor(130, 70, 190), QColor(255, 255, 255)},
    {&PictureWords::lower, "", "", QColor(130, 70, 190), QColor(255, 255, 255)},
    {&PictureWords::red, "", "", QColor(206, 30, 40), QColor(255, 255, 255)},
    {&PictureWords::black, "", "", QColor(44, 44, 52), QColor(255, 255, 255)},
};

// The half-pixel offset puts the one-pixel outline on pixel centres, which keeps it sharp.
const QRectF Face(0.5, 0.5, 76, 20);
// Room the word keeps from the edges of its box.
constexpr qreal WordMargin = 3;

// Rows 4 and 5 end their box at x 46, because their arrow, centred at x 52, takes up 47.5 to 56.5.
QRectF TextBox(int index) {
    QRectF box = Face;
    if (index == 4 || index == 5) box.setRight(46);
    return box;
}

// With up, d is -1 and the triangle flips: around y 10.5 the base lies at 13 and the tip at 7.5.
void DrawArrow(QPainter& p, QPointF c, bool up, const QColor& colour) {
    QPainterPath a;
    const qreal d = up ? -1 : 1;
    a.moveTo(c.x() - 4.5, c.y() - 2.5 * d);
    a.lineTo(c.x() + 4.5, c.y() - 2.5 * d);
    a.lineTo(c.x(), c.y() + 3 * d);
    a.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(a);
}

} // namespace

namespace {
// The length that picks the starting size counts the marks too: a four-letter word after "$ " has
// six characters and starts at 10.5.
FittedWord FitButtonWord(int index) {
    const ButtonStyle& s = Styles[index];
    const QString text =
        QString::fromUtf8(s.before) + CurrentPictureWords().*s.word + QString::fromUtf8(s.after);
    return FitWord(text, TextBox(index).adjusted(WordMargin, 0, -WordMargin, 0),
                   SansFont(text.size() > 5 ? 10.5 : 11.5, true), SmallestWordPixels);
}
} // namespace

PictureWordPlace ButtonWord(int number) {
    const int index = (number - 80) / 2;
    FittedWord fitted = FitButtonWord(index);
    // HI and LO stand side by side with their arrows: one size for both.
    if (index == 4 || index == 5) {
        // 9 - index turns 4 into 5 and 5 into 4. This asks FitButtonWord, not ButtonWord, which
        // would call itself without end.
        const FittedWord other = FitButtonWord(9 - index);
        if (other.font.pixelSize() < fitted.font.pixelSize())
            fitted.font.setPixelSize(other.font.pixelSize());
    }
    return {number, fitted.text, TextBox(index), fitted.font, Qt::AlignCenter, fitted.fits};
}

// Takes 80 to 95 with no range check; the even number of each pair is the enabled picture, the odd
// one the disabled.
void PaintButton(QPainter& p, int number) {
    const int index = (number - 80) / 2;
    const bool enabled = number % 2 == 0;
    const ButtonStyle& s = Styles[index];
    const QRectF r = Face;

    QColor ink = s.ink;
    if (enabled) {
        // The two middle stops lie close together, at about y 9.5 and 11.5, and that quick change
        // of shade makes the glossy edge.
        QLinearGradient g(0, 0, 0, 21);
        g.setColorAt(0, s.face.lighter(150));
        g.setColorAt(0.45, s.face.lighter(108));
        g.setColorAt(0.55, s.face);
        g.setColorAt(1, s.face.darker(135));
        DrawPlate(p, r, g, s.face.darker(190), 150);
    } else {
        p.setPen(QPen(QColor(112, 112, 112), 1));
        p.setBrush(QColor(160, 160, 160));
        p.drawRoundedRect(r, 5, 5);
        // Replaces the style's ink, so both the arrow and the word turn grey.
        ink = QColor(204, 204, 204);
    }

    const PictureWordPlace word = ButtonWord(number);
    const QString& text = word.text;
    const QFont& font = word.font;
    const QRectF textBox = word.box;
    if (index == 4 || index == 5) DrawArrow(p, QPointF(52, 10.5), index == 4, ink);
    if (enabled) {
        // The shadow must contrast with the ink: white words get a dark one, the dark word of row
        // 0 a light one. It is drawn first so that the word covers it.
        const QColor shadow =
            s.ink == QColor(255, 255, 255) ? QColor(0, 0, 0, 120) : QColor(255, 255, 255, 120);
        p.setPen(shadow);
        p.setFont(font);
        p.drawText(textBox.translated(0.8, 0.8), Qt::AlignCenter, text);
    }
    p.setPen(ink);
    p.setFont(font);
    p.drawText(textBox, Qt::AlignCenter, text);
}

} // namespace pictures
