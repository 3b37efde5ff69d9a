// The dealer beside the title: one cartoon figure in six moods.

#include "resources/PictureKit.h"

#include <QRandomGenerator>

namespace pictures {

namespace {

// The order follows the picture numbers, since PaintCharacter casts number - 301: 301 is Calm and
// 306 is Celebrate.
enum Mood { Calm, Pleased, ThumbUp, Shrug, Despair, Celebrate };

const QColor Skin(246, 206, 166);
const QColor Ink(36, 26, 22);
const QColor Vest(170, 24, 36);
const QColor Shirt(250, 250, 246);
// Partly transparent, so the forehead shows through the visor.
const QColor Visor(40, 170, 90, 210);

// The elbow is the control point of one curve, which bends towards it without reaching it. The
// calm left arm has its elbow at (44, 108), but its curve passes through about (48.5, 107.8).
void Arm(QPainter& p, QPointF shoulder, QPointF elbow, QPointF hand) {
    QPainterPath arm(shoulder);
    arm.quadTo(elbow, hand);
    p.setBrush(Qt::NoBrush);
    // The same path is stroked twice: 11 wide in ink, then 9 wide in the shirt colour, which
    // leaves a one-pixel outline along both sides.
    p.setPen(QPen(Ink, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arm);
    p.setPen(QPen(Shirt, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arm);
    // Sleeve garter.
    const QPointF band = arm.pointAtPercent(0.35);
    // A point drawn with a wide round pen comes out as a dot, here 3 pixels across.
    p.setPen(QPen(Vest, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPoint(band);
    p.setPen(QPen(Ink, 0.9));
    p.setBrush(Skin);
    // Drawn last to cover the round end of the sleeve, which is slightly narrower than the hand.
    p.drawEllipse(hand, 6, 6);
}

// The thumb reaches down to 3 above the given point and the fist begins at 5 above it, so the two
// overlap and look joined.
void ThumbFist(QPainter& p, QPointF at) {
    p.setPen(QPen(Ink, 0.9));
    p.setBrush(Skin);
    p.drawRoundedRect(QRectF(at.x() - 7, at.y() - 5, 14, 12), 4, 4);
    p.drawRoundedRect(QRectF(at.x() - 3, at.y() - 16, 6, 13), 3, 3);
    p.setPen(QPen(Ink, 0.6));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(at.x() - 7, at.y() - 1 + i * 3),
                   QPointF(at.x() - 2, at.y() - 1 + i * 3));
}

// Body, Head and the arms share fixed coordinates with the middle at x 80. Moving one part means
// moving the others and the shoulder points in PaintCharacter.
void Body(QPainter& p) {
    // Shirt and vest.
    QPainterPath torso;
    torso.moveTo(46, 125);
    torso.cubicTo(46, 96, 56, 84, 80, 82);
    torso.cubicTo(104, 84, 114, 96, 114, 125);
    torso.closeSubpath();
    p.setPen(QPen(Ink, 1));
    p.setBrush(Vest);
    p.drawPath(torso);
    QPainterPath shirt;
    shirt.moveTo(70, 83);
    shirt.lineTo(80, 118);
    shirt.lineTo(90, 83);
    shirt.closeSubpath();
    p.setBrush(Shirt);
    p.drawPath(shirt);
    p.setBrush(QColor(240, 200, 60));
    for (int i = 0; i < 2; ++i)
        p.drawEllipse(QPointF(86 - i * 0, 102 + i * 10), 1.6, 1.6);
    // Bow tie.
    QPainterPath bow;
    // Both triangles belong to one path and meet at (80, 86); the small knot drawn afterwards
    // covers the place where they touch.
    bow.moveTo(80, 86);
    bow.lineTo(70, 81);
    bow.lineTo(70, 92);
    bow.closeSubpath();
    bow.moveTo(80, 86);
    bow.lineTo(90, 81);
    bow.lineTo(90, 92);
    bow.closeSubpath();
    p.setBrush(QColor(20, 20, 24));
    p.drawPath(bow);
    p.drawEllipse(QPointF(80, 86.5), 2.6, 2.6);
    // A card in the vest pocket.
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(56, 98, 8, 11));
    DrawSuit(p, 1, QPointF(60, 103.5), 5);
}

// Paints from back to front. The mood changes only the brows, the eyes, the mouth and the extras
// at the end; the rest is common to all six pictures.
void Head(QPainter& p, Mood mood) {
    const QPointF c(80, 50);
    // Ears and head.
    p.setPen(QPen(Ink, 1));
    p.setBrush(Skin);
    p.drawEllipse(QPointF(54, 52), 5, 7);
    p.drawEllipse(QPointF(106, 52), 5, 7);
    p.drawEllipse(c, 26, 28);
    // Hair at the sides and a moustache.
    p.setBrush(QColor(90, 56, 30));
    // Qt counts these angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 20 degrees and spanning 140 gives the top of the ellipse, closed by a straight line.
    p.drawChord(QRectF(54, 26, 52, 40), 20 * 16, 140 * 16);
    // Visor.
    QPainterPath visor;
    visor.moveTo(50, 38);
    // One curve goes out along the upper edge and the next comes back along a flatter lower one,
    // so the filled shape is a crescent, from about y 24.5 to 32.8 at its middle.
    visor.cubicTo(60, 20, 100, 20, 110, 38);
    visor.cubicTo(100, 31, 60, 31, 50, 38);
    p.setBrush(Visor);
    p.drawPath(visor);
    p.setPen(QPen(QColor(20, 110, 50), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(55, 26, 50, 30), 30 * 16, 120 * 16);

    // Eyebrows.
    p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
    // Shrug and Despair raise the inner ends of the brows, for a worried look. The default serves
    // Calm and ThumbUp with level ones.
    switch (mood) {
    case Shrug:
    case Despair:
        p.drawLine(QPointF(64, 40), QPointF(74, 37));
        p.drawLine(QPointF(86, 37), QPointF(96, 40));
        break;
    case Pleased:
    case Celebrate:
        p.drawArc(QRectF(63, 35, 11, 6), 20 * 16, 140 * 16);
        p.drawArc(QRectF(86, 35, 11, 6), 20 * 16, 140 * 16);
        break;
    default:
        p.drawLine(QPointF(64, 40), QPointF(74, 40));
        p.drawLine(QPointF(86, 40), QPointF(96, 40));
        break;
    }
    // Eyes.
    p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Puts the thick pen and the empty brush back when done, because ThumbUp draws its winking eye
    // with them straight after. Both pupils are shifted the same way, so the eyes look in one
    // direction.
    auto openEye = [&](qreal x) {
        p.setPen(QPen(Ink, 0.8));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, 47), 4.2, 4.8);
        p.setBrush(Ink);
        p.drawEllipse(QPointF(x + 0.6, 47.6), 2, 2.2);
        p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
    };
    // A span from 0 to 180 degrees draws the upper half of the ellipse, an eye closed in a smile;
    // from 180 on it draws the lower half, an eye shut in grief. The default, with both eyes open,
    // serves Calm and Shrug.
    switch (mood) {
    case Celebrate:
    case Pleased:
        p.drawArc(QRectF(64, 44, 10, 8), 0, 180 * 16);
        p.drawArc(QRectF(86, 44, 10, 8), 0, 180 * 16);
        break;
    case ThumbUp:
        openEye(69);
        p.drawArc(QRectF(86, 44, 10, 8), 0, 180 * 16); // a wink
        break;
    case Despair:
        p.drawArc(QRectF(64, 44, 10, 8), 180 * 16, 180 * 16);
        p.drawArc(QRectF(86, 44, 10, 8), 180 * 16, 180 * 16);
        break;
    default:
        openEye(69);
        openEye(91);
        break;
    }
    // Nose and moustache.
    p.setPen(QPen(Ink, 0.9));
    p.setBrush(Skin.darker(108));
    p.drawEllipse(QPointF(80, 56), 4, 3.4);
    p.setBrush(QColor(90, 56, 30));
    QPainterPath moustache;
    moustache.moveTo(80, 60);
    moustache.cubicTo(74, 58, 68, 60, 66, 64);
    moustache.cubicTo(72, 63, 76, 63, 80, 62);
    moustache.cubicTo(84, 63, 88, 63, 94, 64);
    moustache.cubicTo(92, 60, 86, 58, 80, 60);
    p.drawPath(moustache);

    // Mouth.
    p.setPen(QPen(Ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    // The arcs for Calm and ThumbUp lie on the lower side of their ellipses, so they curve up at
    // the ends; ThumbUp's is the wider smile.
    switch (mood) {
    case Calm:
        p.drawArc(QRectF(72, 62, 16, 8), 200 * 16, 140 * 16);
        break;
    case ThumbUp:
        p.drawArc(QRectF(70, 60, 20, 12), 190 * 16, 160 * 16);
        break;
    case Shrug: {
        QPainterPath wave(QPointF(72, 69));
        wave.cubicTo(75, 67, 78, 71, 81, 69);
        wave.cubicTo(84, 67, 86, 71, 88, 69);
        // The brush still holds the moustache brown here, and drawPath would fill the wave with
        // it.
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
        break;
    }
    case Despair: {
        p.setBrush(QColor(90, 20, 20));
        QPainterPath frown(QPointF(71, 73));
        // The control points at y 64 lie above the ends at y 73, which pulls the mouth into an
        // arch; closing it gives the flat lower edge.
        frown.cubicTo(74, 64, 86, 64, 89, 73);
        frown.closeSubpath();
        p.drawPath(frown);
        break;
    }
    // Reached by Pleased and Celebrate.
    default: {
        // An open laugh.
        QPainterPath laugh(QPointF(69, 64));
        laugh.cubicTo(72, 78, 88, 78, 91, 64);
        laugh.closeSubpath();
        p.setBrush(QColor(120, 20, 30));
        p.drawPath(laugh);
        // Without this the strip of teeth would get an ink outline.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(71, 64, 18, 3));
        break;
    }
    }
    if (mood == Pleased || mood == Celebrate || mood == ThumbUp) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 120, 120, 110));
        p.drawEllipse(QPointF(64, 60), 4.5, 3);
        p.drawEllipse(QPointF(96, 60), 4.5, 3);
    }
    if (mood == Despair) {
        p.setPen(QPen(QColor(60, 140, 230), 0.8));
        p.setBrush(QColor(120, 190, 255));
        // Each point is the middle of a tear 8 pixels high. The two curves meet at an angle at the
        // top and run level at the bottom, giving a sharp tip and a round base.
        for (const QPointF& t : {QPointF(66, 56), QPointF(94, 57), QPointF(64, 64)}) {
            QPainterPath drop(t - QPointF(0, 4));
            drop.cubicTo(t + QPointF(3, 0), t + QPointF(2, 4), t + QPointF(0, 4));
            drop.cubicTo(t + QPointF(-2, 4), t + QPointF(-3, 0), t - QPointF(0, 4));
            p.drawPath(drop);
        }
    }
}

// The default glow serves Calm, Pleased and ThumbUp.
void Backdrop(QPainter& p, Mood mood) {
    QColor glow;
    switch (mood) {
    case Despair:
        glow = QColor(70, 90, 160);
        break;
    case Shrug:
        glow = QColor(150, 150, 170);
        break;
    case Celebrate:
        glow = QColor(255, 200, 60);
        break;
    default:
        glow = QColor(255, 240, 190);
        break;
    }
    QRadialGradient g(80, 62, 78);
    glow.setAlpha(150);
    g.setColorAt(0, glow);
    // Only the alpha changes between the two stops, so the glow fades out without shifting in
    // colour.
    glow.setAlpha(0);
    g.setColorAt(1, glow);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(80, 62), 80, 62);
}

void Confetti(QPainter& p) {
    // The fixed seed repeats the same scatter at each paint; a random one would make the confetti
    // jump whenever the picture is redrawn.
    QRandomGenerator gen(306);
    const QColor colours[] = {QColor(255, 80, 80), QColor(255, 210, 40), QColor(80, 200, 255),
                              QColor(120, 230, 90), QColor(230, 110, 255)};
    for (int i = 0; i < 40; ++i) {
        p.save();
        // The upper bounds are exclusive, so the pieces fall at x 0 to 160 and y 0 to 79, behind
        // the upper part of the figure.
        p.translate(gen.bounded(161), gen.bounded(80));
        p.rotate(gen.bounded(180));
        p.setPen(Qt::NoPen);
        p.setBrush(colours[i % 5]);
        p.drawRect(QRectF(-2, -1, 4, 2.2));
        p.restore();
    }
    for (const QPointF& at : {QPointF(16, 100), QPointF(142, 96), QPointF(26, 76)}) {
        p.setPen(QPen(QColor(150, 100, 0), 0.8));
        p.setBrush(QColor(255, 208, 50));
        p.drawEllipse(at, 7, 7);
        p.setPen(QColor(150, 100, 0));
        p.setFont(SansFont(9, true));
        p.drawText(QRectF(at.x() - 7, at.y() - 7, 14, 14), Qt::AlignCenter, QStringLiteral("$"));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 120));
    p.drawPath(StarPath(QPointF(140, 20), 8, 3));
    p.drawPath(StarPath(QPointF(20, 26), 6, 2.5));
}

} // namespace

// Expects 301 to 306. The backdrop and confetti go down first, then the body, the arms and the
// head; only Despair changes that order.
void PaintCharacter(QPainter& p, int number) {
    const Mood mood = Mood(number - 301);
    Backdrop(p, mood);
    if (mood == Celebrate) Confetti(p);
    Body(p);
    const QPointF ls(56, 94), rs(104, 94);
    switch (mood) {
    case Calm:
    case Pleased:
        Arm(p, ls, QPointF(44, 108), QPointF(50, 121));
        Arm(p, rs, QPointF(116, 108), QPointF(110, 121));
        break;
    case ThumbUp:
        Arm(p, ls, QPointF(44, 108), QPointF(50, 121));
        Arm(p, rs, QPointF(140, 104), QPointF(134, 76));
        // Covers most of the round hand that Arm has just drawn at nearly the same place.
        ThumbFist(p, QPointF(134, 74));
        break;
    case Shrug:
        Arm(p, ls, QPointF(30, 112), QPointF(24, 86));
        Arm(p, rs, QPointF(130, 112), QPointF(136, 86));
        p.setPen(QColor(255, 255, 255));
        p.setFont(SansFont(16, true));
        p.drawText(QRectF(118, 20, 30, 24), Qt::AlignCenter, QStringLiteral("?"));
        break;
    case Despair:
        // Here the head comes before the arms, because the hands are held against it and have to
        // lie on top. The early return keeps the last line from painting a second head over them.
        Head(p, mood);
        Arm(p, ls, QPointF(30, 70), QPointF(58, 34));
        Arm(p, rs, QPointF(130, 70), QPointF(102, 34));
        return;
    case Celebrate:
        Arm(p, ls, QPointF(32, 70), QPointF(30, 24));
        Arm(p, rs, QPointF(128, 70), QPointF(130, 24));
        break;
    }
    Head(p, mood);
}

} // namespace pictures
