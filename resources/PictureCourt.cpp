// The court figures (jack, queen, king) and the two jokers: a framed figure
// whose upper half is drawn once and mirrored, as on a real deck.

#include "resources/PictureKit.h"

#include <functional>

namespace pictures {

namespace {

const QColor Gold(222, 170, 40);
const QColor Skin(248, 218, 186);
const QColor Ink(30, 24, 24);

// In DrawHalf, main colours the robe, second the front panel and trim the borders and ornaments.
// The jack's cap takes second as well.
struct Robes {
    QColor main, second, trim;
};

// The default serves suit 4. Its main colour is compared again in DrawHalf to choose the flower's
// colour, so the two places must change together.
Robes RobesOf(int suit) {
    switch (suit) {
    case 1:
        return {QColor(196, 28, 40), QColor(36, 70, 160), Gold};
    case 2:
        return {QColor(216, 120, 24), QColor(196, 28, 40), Gold};
    case 3:
        return {QColor(36, 70, 160), QColor(196, 28, 40), Gold};
    default:
        return {QColor(34, 34, 48), QColor(36, 70, 160), Gold};
    }
}

// Here top is the height of the middle point; the outer points are 2 lower and the base is 11
// lower. The queen's crown is 20 wide, the king's 24.
void DrawCrown(QPainter& p, qreal cx, qreal top, bool queen) {
    QPainterPath crown;
    const qreal w = queen ? 10 : 12;
    crown.moveTo(cx - w, top + 11);
    crown.lineTo(cx - w, top + 2);
    crown.lineTo(cx - w / 2, top + 6);
    crown.lineTo(cx, top);
    crown.lineTo(cx + w / 2, top + 6);
    crown.lineTo(cx + w, top + 2);
    crown.lineTo(cx + w, top + 11);
    crown.closeSubpath();
    p.setPen(QPen(Ink, 0.8));
    p.setBrush(Gold);
    p.drawPath(crown);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 40));
    p.drawEllipse(QPointF(cx, top + 7), 1.6, 1.6);
    p.setBrush(QColor(40, 90, 200));
    p.drawEllipse(QPointF(cx - w + 3, top + 8), 1.3, 1.3);
    p.drawEllipse(QPointF(cx + w - 3, top + 8), 1.3, 1.3);
    // The exact comparison with cx works because the list holds an unchanged copy of it, so just
    // the middle bead is placed at the higher point.
    for (qreal x : {cx - w, cx, cx + w}) {
        p.setBrush(Gold.lighter(120));
        p.drawEllipse(QPointF(x, x == cx ? top : top + 2), 1.5, 1.5);
    }
}

// The point given is the centre of the head, and DrawHair has to get the same one for the hair to
// fit. Rank 12 gets lips and cheeks, the others a plain line for a mouth.
void DrawFace(QPainter& p, qreal cx, qreal cy, int rank) {
    p.setPen(QPen(Ink, 0.8));
    p.setBrush(Skin);
    p.drawEllipse(QPointF(cx, cy), 10.5, 12);
    // Eyes looking to the side, as the court figures do.
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(cx - 3.6, cy - 2), 1.2, 1.0);
    p.drawEllipse(QPointF(cx + 2.6, cy - 2), 1.2, 1.0);
    p.setPen(QPen(Ink, 0.7));
    p.drawLine(QPointF(cx - 5.5, cy - 4.5), QPointF(cx - 2, cy - 4.2));
    p.drawLine(QPointF(cx + 1, cy - 4.2), QPointF(cx + 4.5, cy - 4.5));
    QPainterPath nose(QPointF(cx - 0.3, cy - 1.5));
    nose.quadTo(QPointF(cx - 2.2, cy + 2.2), QPointF(cx + 0.8, cy + 2.4));
    // The brush still holds the ink of the eyes, and drawPath would fill the curve of the nose
    // with it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(nose);
    if (rank == 12) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 40, 60));
        p.drawEllipse(QPointF(cx - 0.5, cy + 5.2), 2.2, 1.0);
        p.setBrush(QColor(240, 150, 150, 120));
        p.drawEllipse(QPointF(cx - 5, cy + 2.5), 2, 1.5);
        p.drawEllipse(QPointF(cx + 4, cy + 2.5), 2, 1.5);
    } else {
        p.drawLine(QPointF(cx - 2.5, cy + 5), QPointF(cx + 2, cy + 5));
    }
}

// Called after DrawFace, so that the beard covers the chin. The default branch is the jack's
// shorter hair.
void DrawHair(QPainter& p, qreal cx, qreal cy, int rank) {
    p.setPen(QPen(Ink, 0.6));
    if (rank == 13) {
        // Beard and moustache.
        QPainterPath beard;
        beard.moveTo(cx - 10.5, cy + 1);
        beard.cubicTo(cx - 10.5, cy + 14, cx - 4, cy + 19, cx, cy + 20);
        beard.cubicTo(cx + 4, cy + 19, cx + 10.5, cy + 14, cx + 10.5, cy + 1);
        // This upper edge dips to about 6 below the head's centre, just under the mouth line at 5,
        // so the king's mouth stays visible above the beard.
        beard.cubicTo(cx + 6, cy + 8, cx - 6, cy + 8, cx - 10.5, cy + 1);
        p.setBrush(QColor(236, 236, 230));
        p.drawPath(beard);
        p.drawLine(QPointF(cx - 5, cy + 4), QPointF(cx + 4, cy + 4));
    } else if (rank == 12) {
        p.setBrush(QColor(214, 160, 60));
        QPainterPath hair;
        hair.moveTo(cx - 9, cy - 6);
        hair.cubicTo(cx - 14, cy + 4, cx - 12, cy + 14, cx - 8, cy + 18);
        hair.lineTo(cx - 6, cy + 4);
        hair.closeSubpath();
        p.drawPath(hair);
        // Mirrors the lock of hair about the head's middle: x becomes 2 * cx - x, so with cx at
        // 62.5 a point at 53.5 moves to 71.5. The jack's hair below uses the same step.
        p.drawPath(QTransform().translate(2 * cx, 0).scale(-1, 1).map(hair));
    } else {
        p.setBrush(QColor(120, 70, 30));
        QPainterPath hair;
        hair.moveTo(cx - 9, cy - 4);
        hair.cubicTo(cx - 12, cy + 4, cx - 11, cy + 9, cx - 7, cy + 11);
        hair.lineTo(cx - 8, cy);
        hair.closeSubpath();
        p.drawPath(hair);
        p.drawPath(QTransform().translate(2 * cx, 0).scale(-1, 1).map(hair));
    }
}

void DrawJackCap(QPainter& p, qreal cx, qreal top, const Robes& r) {
    QPainterPath cap;
    cap.moveTo(cx - 11, top + 11);
    cap.cubicTo(cx - 10, top + 1, cx + 6, top - 1, cx + 12, top + 6);
    cap.lineTo(cx + 11, top + 11);
    cap.closeSubpath();
    p.setPen(QPen(Ink, 0.8));
    p.setBrush(r.second);
    p.drawPath(cap);
    p.setBrush(Gold);
    // The gold band lies over the cap's lower edge, from 2 above it to 1 below.
    p.drawRect(QRectF(cx - 11, top + 9, 22, 3));
    // A feather.
    QPainterPath feather;
    feather.moveTo(cx + 8, top + 6);
    feather.cubicTo(cx + 18, top - 2, cx + 22, top + 4, cx + 24, top + 10);
    feather.cubicTo(cx + 18, top + 6, cx + 14, top + 6, cx + 8, top + 6);
    p.setBrush(QColor(250, 250, 245));
    p.drawPath(feather);
}

// The upper half of the figure, in the frame's coordinates.
void DrawHalf(QPainter& p, const QRectF& f, int suit, int rank) {
    const Robes r = RobesOf(suit);
    const qreal cx = f.center().x();
    const qreal top = f.top();
    const qreal mid = f.center().y();
    // For the frame that PaintCardFace passes, cx is 62.5, top 20, mid 87.5 and headY 49. Nearly
    // everything below is measured from these or from the frame's sides.
    const qreal headY = top + 29;

    // Robe and shoulders.
    QPainterPath robe;
    // The robe ends exactly at mid and equally far from both sides, so its edges meet those of the
    // turned copy in the other half.
    robe.moveTo(f.left() + 7, mid);
    robe.lineTo(f.left() + 8, headY + 24);
    robe.quadTo(f.left() + 10, headY + 13, cx - 8, headY + 11);
    robe.lineTo(cx + 8, headY + 11);
    robe.quadTo(f.right() - 10, headY + 13, f.right() - 8, headY + 24);
    robe.lineTo(f.right() - 7, mid);
    robe.closeSubpath();
    p.setPen(QPen(Ink, 0.9));
    p.setBrush(r.main);
    p.drawPath(robe);
    // Panels of the second colour with a gold border down the front.
    QPainterPath front;
    front.moveTo(cx - 10, mid);
    front.lineTo(cx - 6, headY + 12);
    front.lineTo(cx + 6, headY + 12);
    front.lineTo(cx + 10, mid);
    front.closeSubpath();
    p.setBrush(r.second);
    p.drawPath(front);
    // The two lines retrace the slanted sides of the panel, so they have to follow it to cover its
    // thin ink outline.
    p.setPen(QPen(r.trim, 2));
    p.drawLine(QPointF(cx - 10, mid), QPointF(cx - 6, headY + 12));
    p.drawLine(QPointF(cx + 10, mid), QPointF(cx + 6, headY + 12));
    // A row of ornaments on the robe.
    p.setPen(Qt::NoPen);
    p.setBrush(r.trim);
    // Each step goes 3 inwards and 4 up: on the left the dots run from (36, 81.5) to (45, 69.5),
    // with a matching row on the right.
    for (int i = 0; i < 4; ++i) {
        p.drawEllipse(QPointF(f.left() + 10 + i * 3, mid - 6 - i * 4), 1.4, 1.4);
        p.drawEllipse(QPointF(f.right() - 10 - i * 3, mid - 6 - i * 4), 1.4, 1.4);
    }
    // Ermine collar.
    QPainterPath collar;
    // The collar hides the robe's neckline. Its upper edge rises to 10 below the head's centre, so
    // the face, 12 tall from its centre and drawn later, overlaps it without a gap.
    collar.moveTo(cx - 16, headY + 13);
    collar.cubicTo(cx - 8, headY + 20, cx + 8, headY + 20, cx + 16, headY + 13);
    collar.cubicTo(cx + 8, headY + 9, cx - 8, headY + 9, cx - 16, headY + 13);
    p.setPen(QPen(Ink, 0.7));
    p.setBrush(QColor(252, 252, 248));
    p.drawPath(collar);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    // Five dark tails, 5 apart, centred on the collar.
    for (int i = -2; i <= 2; ++i)
        p.drawRect(QRectF(cx + i * 5 - 0.6, headY + 13.5, 1.2, 2.4));

    // What the figure holds.
    p.setPen(QPen(Ink, 0.8));
    // The rank picks the object: a sword for 13, a flower for 12, a halberd for what remains, the
    // jack.
    if (rank == 13) {
        // Sword upright at the right.
        const qreal x = f.right() - 12;
        p.setBrush(QColor(210, 214, 222));
        // The blade runs from top + 8 to mid - 6. The guard starts at mid - 8, so it covers the
        // blade's lower end, and the grip fills the rest down to mid.
        p.drawRect(QRectF(x - 1.5, top + 8, 3, mid - top - 14));
        p.setBrush(Gold);
        p.drawRect(QRectF(x - 6, mid - 8, 12, 3));
        p.drawRect(QRectF(x - 1.5, mid - 5, 3, 5));
    } else if (rank == 12) {
        // A flower at the left.
        const QPointF bloom(f.left() + 12, top + 30);
        p.setPen(QPen(QColor(40, 120, 50), 1.4));
        p.drawLine(bloom, QPointF(f.left() + 17, mid - 8));
        p.setPen(QPen(Ink, 0.6));
        // Suit 4 has a nearly black robe, on which a flower of the same colour would hardly show,
        // so it gets red; the other suits use a lighter shade of their robe.
        p.setBrush(r.main == QColor(34, 34, 48) ? QColor(196, 28, 40) : r.main.lighter(115));
        // Five petals, 72 degrees apart, turn around the bloom. Each is centred 3.2 above the
        // origin with a half-height of 3.2, so its inner end touches the middle, where the gold
        // centre then covers the joins.
        for (int i = 0; i < 5; ++i) {
            p.save();
            p.translate(bloom);
            p.rotate(i * 72);
            p.drawEllipse(QPointF(0, -3.2), 2.2, 3.2);
            p.restore();
        }
        p.setBrush(Gold);
        p.drawEllipse(bloom, 1.8, 1.8);
    } else {
        // A halberd at the left.
        const qreal x = f.left() + 12;
        p.setPen(QPen(QColor(110, 70, 30), 2));
        p.drawLine(QPointF(x, top + 6), QPointF(x, mid));
        QPainterPath blade;
        blade.moveTo(x, top + 8);
        blade.cubicTo(x - 8, top + 10, x - 8, top + 20, x, top + 22);
        blade.closeSubpath();
        p.setPen(QPen(Ink, 0.7));
        p.setBrush(QColor(210, 214, 222));
        p.drawPath(blade);
        QPainterPath tip;
        tip.moveTo(x - 2, top + 8);
        tip.lineTo(x, top + 1);
        tip.lineTo(x + 2, top + 8);
        tip.closeSubpath();
        p.drawPath(tip);
    }

    // The order matters: face, then the hair or beard over it, then the headgear.
    DrawFace(p, cx, headY, rank);
    DrawHair(p, cx, headY, rank);
    if (rank == 11)
        DrawJackCap(p, cx, top + 6, r);
    else
        DrawCrown(p, cx, top + 5, rank == 12);

    // The suit beside the head.
    DrawSuit(p, suit, QPointF(f.right() - 10, top + 10), 11);
}

// Fills the whole rectangle, so it has to run before any part of the figure.
void DrawFrame(QPainter& p, const QRectF& f, const QColor& ink) {
    QLinearGradient g(f.topLeft(), f.bottomRight());
    g.setColorAt(0, QColor(255, 251, 236));
    g.setColorAt(1, QColor(246, 236, 206));
    p.setPen(QPen(ink, 1.2));
    p.setBrush(g);
    p.drawRect(f);
    p.setPen(QPen(Gold, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(f.adjusted(2, 2, -2, -2));
}

// The callback runs twice with the same coordinates; only the painter's state differs. It should
// therefore draw the same thing both times and leave each save of its own restored.
void DrawTurnedTwice(QPainter& p, const QRectF& f, const std::function<void()>& half) {
    p.save();
    // The clip is pulled in by 1 at the top and sides to spare the frame's outline, but not at the
    // middle, where a gap would show between the halves.
    p.setClipRect(QRectF(f.left(), f.top(), f.width(), f.height() / 2).adjusted(1, 1, -1, 0));
    half();
    p.restore();
    p.save();
    // Moving the centre to the origin, turning and moving back turns the half about the frame's
    // centre: with the centre at (62.5, 87.5), a point at (89, 30) lands on (36, 145).
    p.translate(f.center());
    p.rotate(180);
    p.translate(-f.center());
    // Set after the turn because a clip is read in the painter's current coordinates: the same
    // upper rectangle now covers the lower half.
    p.setClipRect(QRectF(f.left(), f.top(), f.width(), f.height() / 2).adjusted(1, 1, -1, 0));
    half();
    p.restore();
}

} // namespace

// Expects a rank from 11 to 13. The frame goes first and the dividing line last, so that the line
// covers the seam between the two halves.
void PaintCourtFigure(QPainter& p, const QRectF& f, int suit, int rank) {
    DrawFrame(p, f, SuitColour(suit));
    DrawTurnedTwice(p, f, [&] { DrawHalf(p, f, suit, rank); });
    p.setPen(QPen(SuitColour(suit), 1));
    p.drawLine(QPointF(f.left() + 2, f.center().y()), QPointF(f.right() - 2, f.center().y()));
}

// Unlike the court figures, the joker is one full-height figure and is not turned. The rectangle
// equals the one PaintCardFace passes for the court, but most heights below are plain card
// coordinates, so changing it would not move the figure up or down.
void PaintJoker(QPainter& p, bool red) {
    const QRectF f(26, 20, 73, 135);
    const QColor a = red ? QColor(200, 22, 36) : QColor(30, 30, 36);
    const QColor b = red ? QColor(236, 180, 30) : QColor(150, 150, 160);
    const QColor c = red ? QColor(40, 130, 60) : QColor(90, 90, 100);
    DrawFrame(p, f, a);
    const qreal cx = f.center().x();
    // Jester: three-pointed cap with bells, face, zigzag collar, chequered suit.
    QPainterPath cap;
    // The three tips lie at cx - 28, cx and cx + 28; the bells below repeat these points and must
    // move with them.
    cap.moveTo(cx - 14, 62);
    cap.cubicTo(cx - 22, 48, cx - 30, 40, cx - 28, 32);
    cap.cubicTo(cx - 18, 38, cx - 10, 44, cx - 6, 52);
    cap.cubicTo(cx - 6, 40, cx - 4, 30, cx, 26);
    cap.cubicTo(cx + 4, 30, cx + 6, 40, cx + 6, 52);
    cap.cubicTo(cx + 10, 44, cx + 18, 38, cx + 28, 32);
    cap.cubicTo(cx + 30, 40, cx + 22, 48, cx + 14, 62);
    cap.closeSubpath();
    p.setPen(QPen(Ink, 0.9));
    p.setBrush(a);
    p.drawPath(cap);
    p.save();
    // Keeps the stripe of the second colour inside the cap's middle point. The restore lifts the
    // clip again before the bells, which stick out beyond the cap.
    p.setClipPath(cap);
    p.setBrush(b);
    p.drawRect(QRectF(cx - 6, 20, 12, 42));
    p.restore();
    p.setBrush(b);
    for (const QPointF& bell : {QPointF(cx - 28, 32), QPointF(cx, 26), QPointF(cx + 28, 32)})
        p.drawEllipse(bell, 3, 3);
    // Face.
    p.setBrush(Skin);
    // The face starts at y 59 and the cap ends at 62, so drawing the face later hides the cap's
    // lower edge.
    p.drawEllipse(QPointF(cx, 72), 12, 13);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(cx - 4.5, 69), 1.5, 1.8);
    p.drawEllipse(QPointF(cx + 4.5, 69), 1.5, 1.8);
    p.setBrush(a);
    p.drawEllipse(QPointF(cx, 74), 2.4, 2.4);
    QPainterPath grin;
    grin.moveTo(cx - 7, 77);
    grin.quadTo(cx, 85, cx + 7, 77);
    // Without the empty brush the grin would be filled between its ends.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ink, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(grin);
    // Collar.
    QPainterPath collar;
    collar.moveTo(cx - 22, 88);
    // Eight steps of 5.5 cover the 44 pixels from cx - 22 to cx + 22. Odd steps drop to y 98,
    // which makes four points.
    for (int i = 0; i <= 8; ++i)
        collar.lineTo(cx - 22 + i * 5.5, i % 2 ? 98 : 88);
    collar.lineTo(cx + 22, 88);
    p.setPen(QPen(Ink, 0.8));
    p.setBrush(b);
    p.drawPath(collar);
    // Body in two halves.
    QPainterPath body;
    body.moveTo(cx - 24, 150);
    body.cubicTo(cx - 26, 120, cx - 20, 98, cx - 12, 94);
    body.lineTo(cx + 12, 94);
    body.cubicTo(cx + 20, 98, cx + 26, 120, cx + 24, 150);
    body.closeSubpath();
    p.setBrush(c);
    p.drawPath(body);
    p.save();
    // The two rectangles are larger than the body, and the clip trims them to its curved outline.
    // They colour the upper left and lower right quarters, leaving the others in the base colour
    // for the chequered look.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(a);
    p.drawRect(QRectF(cx - 30, 94, 30, 28));
    p.drawRect(QRectF(cx, 122, 30, 30));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    // Three buttons at y 106, 120 and 134, on the line where the coloured quarters meet.
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(cx, 106 + i * 14), 2.2, 2.2);
    // A star in the top corner of the frame.
    p.setBrush(a);
    p.drawPath(StarPath(QPointF(f.left() + 10, f.top() + 11), 6, 2.6));
    // The second star sits opposite the first through the frame's centre: (36, 31) and (89, 144).
    p.drawPath(StarPath(QPointF(f.right() - 10, f.bottom() - 11), 6, 2.6));
}

} // namespace pictures
