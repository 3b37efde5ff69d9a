// The card faces: corner indices, pip layouts, the aces; the court figures and
// jokers are in PictureCourt.cpp.

#include "resources/PictureKit.h"

#include <array>

namespace pictures {

namespace {

constexpr QRectF CardFrame(0.5, 0.5, 124, 174);
// These bound the pip centres, not the pip edges. The area is centred on the card: (38 + 87) / 2
// is 62.5 and (33 + 142) / 2 is 87.5, so a pip at .5, .5 falls in the very middle.
constexpr qreal Left = 38, Mid = 62.5, Right = 87, Top = 33, Bottom = 142;

struct Pip {
    qreal x, y; // fractions: column 0 left .. 1 right, row 0 top .. 1 bottom
};

// The traditional pip places, as columns and rows of the pip area.
const std::array<std::vector<Pip>, 11> Layouts = {{
    {},
    {},
    {{.5, 0}, {.5, 1}},
    {{.5, 0}, {.5, .5}, {.5, 1}},
    {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {.5, .5}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {0, .5}, {1, .5}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {.5, .25}, {0, .5}, {1, .5}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {.5, .25}, {0, .5}, {1, .5}, {.5, .75}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {0, 1 / 3.}, {1, 1 / 3.}, {.5, .5}, {0, 2 / 3.}, {1, 2 / 3.}, {0, 1}, {1, 1}},
    {{0, 0},
     {1, 0},
     {.5, 1 / 6.},
     {0, 1 / 3.},
     {1, 1 / 3.},
     {0, 2 / 3.},
     {1, 2 / 3.},
     {.5, 5 / 6.},
     {0, 1},
     {1, 1}},
}};

// 10 gives the only two-character text, which DrawIndex sets in a narrower font.
QString RankText(int rank) {
    switch (rank) {
    case 1:
        return QStringLiteral("A");
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    default:
        return QString::number(rank);
    }
}

void DrawBlank(QPainter& p) {
    QLinearGradient g(0, 0, 125, 175);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(242, 240, 232));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(g);
    p.drawRoundedRect(CardFrame, 8, 8);
}

// One corner: the rank above a small suit; drawn again turned for the other corner.
void DrawIndex(QPainter& p, int suit, int rank, const QString& text, const QColor& colour) {
    // The second pass moves the origin to the far corner and turns by 180 degrees, so (x, y) lands
    // on (125 - x, 175 - y): the small suit at (13, 35) appears at (112, 140). Save and restore
    // keep the turn from reaching later drawing.
    for (int turn = 0; turn < 2; ++turn) {
        p.save();
        if (turn) {
            p.translate(125, 175);
            p.rotate(180);
        }
        p.setPen(colour);
        // The length of the text picks the layout; no rank text is longer than two characters, so
        // only the jokers come here.
        if (text.size() > 2) {
            // JOKER, letter by letter down the edge.
            p.setFont(SansFont(10, true));
            // Boxes start 11 pixels apart, so the five letters run from y 5 to y 61.
            for (int i = 0; i < text.size(); ++i)
                p.drawText(QRectF(3, 5 + i * 11, 16, 12), Qt::AlignCenter, text.mid(i, 1));
        } else {
            const bool wide = text.size() == 2;
            p.setFont(SansFont(19, true, wide ? 72 : QFont::Unstretched));
            p.drawText(QRectF(1, 4, 24, 22), Qt::AlignCenter, text);
            if (suit) DrawSuit(p, suit, QPointF(13, 35), 13);
        }
        p.restore();
    }
    Q_UNUSED(rank);
}

// The rank is a direct index into Layouts, which ends at 10. Entries 0 and 1 are empty and only
// keep the index equal to the rank.
void DrawPips(QPainter& p, int suit, int rank) {
    for (const Pip& pip : Layouts[rank]) {
        // For the seven's middle pip at (.5, .25) this gives x 62.5 and y 33 + 109 * .25 = 60.25.
        const QPointF c(Left + (Right - Left) * pip.x, Top + (Bottom - Top) * pip.y);
        // The last argument is true only for pips below the middle row, the ones that a real card
        // shows upside down.
        DrawSuit(p, suit, c, 25, pip.y > 0.5);
    }
}

void DrawAce(QPainter& p, int suit) {
    const QPointF c(62.5, 87.5);
    if (suit == 4) {
        // The ace of spades carries the ornament.
        p.setPen(QPen(QColor(22, 22, 28), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 44, 44);
        p.setPen(QPen(QColor(180, 140, 40), 2));
        p.drawEllipse(c, 40, 40);
        // Twelve gold beads, 30 degrees apart, sit on the outer ring: the origin is moved to the
        // centre, so (0, -44) is the top of the ring before each turn. Restoring each time stops
        // the turns from adding up.
        for (int i = 0; i < 12; ++i) {
            p.save();
            p.translate(c);
            p.rotate(i * 30);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(180, 140, 40));
            p.drawEllipse(QPointF(0, -44), 2.2, 2.2);
            p.restore();
        }
        DrawSuit(p, suit, c, 62);
        p.setPen(QColor(250, 250, 245));
        p.setFont(SerifFont(9, true));
        p.drawText(QRectF(42, 82, 41, 14), Qt::AlignCenter, QStringLiteral("Q"));
    } else {
        DrawSuit(p, suit, c, 58);
        // A soft highlight gives the big pip some body.
        p.save();
        // The shine is filled as a 60-pixel square, so without this clip it would tint the card
        // around the pip. The restore below lifts the clip.
        p.setClipPath(SuitPath(suit, QRectF(c.x() - 27, c.y() - 29, 54, 58)));
        QRadialGradient shine(c.x() - 10, c.y() - 14, 30);
        shine.setColorAt(0, QColor(255, 255, 255, 90));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(c.x() - 30, c.y() - 30, 60, 60), shine);
        p.restore();
    }
}

} // namespace

// Numbers 1 to 52 run suit by suit, ace to king; 53 is the red joker and anything above it the
// black one. The blank is opaque and has to be painted first.
void PaintCardFace(QPainter& p, int number) {
    DrawBlank(p);
    if (number >= 53) {
        const QColor colour = number == 53 ? QColor(200, 22, 36) : QColor(22, 22, 28);
        DrawIndex(p, 0, 0, QStringLiteral("JOKER"), colour);
        PaintJoker(p, number == 53);
        return;
    }
    // Counting from zero makes the division come out right: 27 gives 26 / 13 + 1 = suit 3 and 26 %
    // 13 + 1 = rank 1, an ace, while 52 gives suit 4, rank 13.
    const int suit = (number - 1) / 13 + 1;
    const int rank = (number - 1) % 13 + 1;
    DrawIndex(p, suit, rank, RankText(rank), SuitColour(suit));
    if (rank == 1)
        DrawAce(p, suit);
    else if (rank <= 10)
        DrawPips(p, suit, rank);
    else
        PaintCourtFigure(p, QRectF(26, 20, 73, 135), suit, rank);
}

} // namespace pictures
