// The pictures of the splash screen and the About box: portraits, side
// picture, logo and the splash picture.

#include "resources/PictureKit.h"

namespace pictures {

namespace {

struct Portrait {
    QColor back, skin, hair, shirt;
    bool glasses, cap, longHair;
};

// Row i belongs to picture number 403 + i, so the order is fixed by the picture numbers, and
// PaintCredits relies on five rows for 403 to 407.
const Portrait Portraits[5] = {
    {QColor(40, 110, 200), QColor(246, 206, 166), QColor(80, 50, 30), QColor(200, 30, 40), true,
     false, false},
    {QColor(200, 90, 40), QColor(230, 180, 140), QColor(210, 170, 70), QColor(30, 130, 80), false,
     false, true},
    {QColor(60, 150, 80), QColor(180, 120, 80), QColor(30, 24, 20), QColor(240, 190, 40), false,
     true, false},
    {QColor(130, 60, 170), QColor(250, 214, 180), QColor(150, 40, 30), QColor(40, 60, 150), true,
     false, true},
    {QColor(50, 50, 60), QColor(210, 160, 120), QColor(120, 120, 120), QColor(150, 150, 160), false,
     false, false},
};

// Paints back to front in a 37 x 37 layout. Long hair has to come before shirt and face, so that
// it shows only around them; fringe and cap lie over the face.
void PaintPortrait(QPainter& p, const Portrait& f) {
    const QColor ink(30, 24, 20);
    QRadialGradient bg(18.5, 14, 26);
    bg.setColorAt(0, f.back.lighter(140));
    bg.setColorAt(1, f.back.darker(120));
    p.fillRect(QRectF(0, 0, 37, 37), bg);
    p.setPen(QPen(ink, 0.7));
    if (f.longHair) {
        p.setBrush(f.hair);
        p.drawRoundedRect(QRectF(8, 7, 21, 25), 8, 8);
    }
    p.setBrush(f.shirt);
    // Qt counts these angles in sixteenths of a degree, so this is the upper half of the ellipse.
    // Its flat edge falls at y = 28 + 10 = 38, just below the picture, which leaves only the
    // shoulders in view.
    p.drawChord(QRectF(4, 28, 29, 20), 0, 180 * 16);
    p.setBrush(f.skin);
    p.drawEllipse(QPointF(18.5, 17), 8.5, 9.5);
    p.setBrush(f.hair);
    p.drawChord(QRectF(9.5, 6.5, 18, 14), 10 * 16, 160 * 16);
    if (f.cap) {
        p.setBrush(QColor(200, 30, 40));
        p.drawChord(QRectF(9, 5, 19, 12), 0, 180 * 16);
        p.drawRect(QRectF(18, 10, 12, 2));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(15.5, 17), 1.1, 1.2);
    p.drawEllipse(QPointF(21.5, 17), 1.1, 1.2);
    p.setPen(QPen(ink, 0.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(15, 19, 7, 5), 200 * 16, 140 * 16);
    if (f.glasses) {
        // The brush is still empty from the mouth, so the eyes show through the lenses. The rims
        // meet the bridge at x = 18.3 and 18.7.
        p.drawEllipse(QPointF(15.5, 17), 2.8, 2.4);
        p.drawEllipse(QPointF(21.5, 17), 2.8, 2.4);
        p.drawLine(QPointF(18.3, 17), QPointF(18.7, 17));
    }
}

void PaintSide(QPainter& p) {
    QLinearGradient g(0, 0, 0, 161);
    g.setColorAt(0, QColor(20, 110, 56));
    g.setColorAt(1, QColor(4, 40, 18));
    p.fillRect(QRectF(0, 0, 57, 161), g);
    p.setPen(QPen(QColor(214, 172, 58), 2));
    p.drawRect(QRectF(2, 2, 53, 157));
    // Centres at y = 20, 46, 72 and 98, which leaves the lower end for the word. Clubs and spades
    // are near white because black would sink into the dark green.
    for (int s = 1; s <= 4; ++s)
        DrawSuit(p, s, QPointF(28.5, 20 + (s - 1) * 26), 18, false,
                 s <= 2 ? QColor(230, 40, 50) : QColor(245, 245, 240));
    p.save();
    p.translate(28.5, 140);
    p.rotate(-90);
    DrawOutlinedText(p, QRectF(-30, -10, 60, 20), Qt::AlignCenter, QStringLiteral("POKER"),
                     SansFont(11, true), QColor(250, 224, 130), QColor(0, 0, 0, 0), 0);
    p.restore();
}

void PaintLogo(QPainter& p) {
    p.save();
    // These calls act on the card in reverse order: its centre (62.5, 87.5) goes to the origin,
    // then it is scaled, tilted and set down at (18, 18.5). It ends up about 21 x 30 px.
    p.translate(18, 18.5);
    p.rotate(-10);
    p.scale(0.17, 0.17);
    p.translate(-62.5, -87.5);
    PaintCardFace(p, 1);
    p.restore();
    DrawOutlinedText(p, QRectF(36, 0, 112, 37), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Quintalor"), SerifFont(19, true), QColor(240, 190, 50),
                     QColor(255, 255, 255), 1.2);
}

void PaintSplash(QPainter& p) {
    // The window behind is white; the lower strip stays calm for the copyright line.
    p.fillRect(QRectF(0, 0, 400, 247), QColor(255, 255, 255));
    QLinearGradient felt(0, 0, 0, 200);
    felt.setColorAt(0, QColor(30, 130, 66));
    felt.setColorAt(1, QColor(6, 60, 28));
    QPainterPath top;
    top.addRoundedRect(QRectF(6, 6, 388, 200), 10, 10);
    p.setPen(QPen(QColor(214, 172, 58), 3));
    p.setBrush(felt);
    p.drawPath(top);
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(200, 196);
        // The fan opens at -30, -15, 0, 15 and 30 degrees. The pivot is the card's own point
        // (62.5, 240), below its lower edge, laid on (200, 196); later cards overlap earlier ones.
        p.rotate((i - 2) * 15);
        p.scale(0.62, 0.62);
        p.translate(-62.5, -240);
        static const int Royal[] = {49, 50, 51, 52, 40};
        PaintCardFace(p, Royal[i]);
        p.restore();
    }
    DrawOutlinedText(p, QRectF(0, 8, 400, 60), Qt::AlignCenter, QStringLiteral("Quintalor"),
                     SerifFont(50, true), QColor(246, 200, 60), QColor(50, 20, 0), 2.5);
    DrawOutlinedText(p, QRectF(0, 176, 400, 24), Qt::AlignCenter,
                     QStringLiteral("V I D E O   P O K E R"), SansFont(15, true),
                     QColor(255, 255, 255), QColor(0, 0, 0, 180), 2);
    p.setPen(QPen(QColor(214, 172, 58), 1));
    p.drawLine(QPointF(40, 213), QPointF(360, 213));
}

} // namespace

void PaintCredits(QPainter& p, int number) {
    // The range check also guards the index into Portraits. A number without a branch of its own,
    // 503 included, gets the splash picture.
    if (number >= 403 && number <= 407)
        PaintPortrait(p, Portraits[number - 403]);
    else if (number == 501)
        PaintSide(p);
    else if (number == 502)
        PaintLogo(p);
    else
        PaintSplash(p);
}

} // namespace pictures
