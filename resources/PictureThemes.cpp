// The four table themes: background with its panels, the winning-row bar,
// the card back and the two HOLD markers of each.

#include "resources/PictureKit.h"
#include "resources/Themes.h"

#include <QImage>
#include <QRandomGenerator>
#include <QtMath>
#include <deque>
#include <mutex>
#include <vector>

namespace pictures {

namespace {

// The theme's colours ready for painting. StyleOf fills this struct by position, not by name, so
// the member order here and the order of its return list must change together; two swapped colours
// would still compile.
struct ThemeStyle {
    QColor trim, trimLight;
    QColor panelDark, panelLight;
    QColor highlight;
    QColor holdLit, holdDark;
    QColor backA, backB;
};

// The theme's row; an unknown base draws as the first theme.
const ThemeInfo& ThemeOf(int base) {
    // A negative index means the base is unknown. It is caught before the cast, since -1 turned
    // into size_t would index far outside the table.
    const int row = ThemeIndex(base);
    return Themes[size_t(row < 0 ? 0 : row)];
}

// Turns the packed ARGB values of the theme's row into QColors. fromRgba keeps the alpha byte,
// which a plain QColor(QRgb) would drop. The painters call this once per picture and pass the
// result on to the panel helpers.
ThemeStyle StyleOf(int base) {
    const ThemeColours& c = ThemeOf(base).colours;
    const auto colour = [](uint32_t argb) { return QColor::fromRgba(argb); };
    return {colour(c.trim),       colour(c.trimLight), colour(c.panelDark),
            colour(c.panelLight), colour(c.highlight), colour(c.holdLit),
            colour(c.holdDark),   colour(c.backA),     colour(c.backB)};
}

// ---- surfaces ------------------------------------------------------------

// The coverage of a speckle dot over the pixels around it, by where its
// centre falls inside a pixel (in sixteenths): the area an antialiased disc
// of that radius would cover, supersampled once per device pixel ratio.
struct DotKernel {
    // Placing a dot at the middle of its sixteenth puts it at most 1/32 of a pixel from where it
    // belongs, on either axis.
    static constexpr int Steps = 16;
    qreal radius = 0;
    int span = 0;                // pixels on a side
    // One flat block of Steps * Steps cells, each span * span floats. KernelFor writes it and
    // Speckle reads it with the same index arithmetic, so a change of layout has to be made in
    // both.
    std::vector<float> coverage; // [fy][fx][row][column]
};

// Surfaces may be drawn on a worker thread (the Advisor's ground) while the
// program's main thread draws pictures: the kernels are shared under a lock,
// stay where they are as others are added, and are never destroyed, as a
// worker may still be drawing while the program exits.
const DotKernel& KernelFor(qreal radius) {
    static std::mutex& lock = *new std::mutex;
    static std::deque<DotKernel>& kernels = *new std::deque<DotKernel>;
    // Held through the search and the build, so a second thread that wants the same radius waits
    // and then finds the finished kernel. Callers read the returned reference without the lock,
    // which works because a kernel is not altered once it is in the deque.
    const std::lock_guard<std::mutex> held(lock);
    for (const DotKernel& k : kernels)
        if (qFuzzyCompare(k.radius, radius)) return k;
    DotKernel k;
    k.radius = radius;
    k.span = qCeil(2 * radius) + 1;
    const int n = k.span, sub = 16, steps = DotKernel::Steps;
    k.coverage.assign(size_t(steps) * steps * n * n, 0.f);
    const qreal r2 = radius * radius;
    for (int fy = 0; fy < steps; ++fy)
        for (int fx = 0; fx < steps; ++fx) {
            // The centre, relative to the top left of the kernel's first pixel.
            const qreal cx = qFloor(radius) + (fx + 0.5) / steps;
            const qreal cy = qFloor(radius) + (fy + 0.5) / steps;
            // Start of the cell for this sub-pixel position. With a span of 3, fy = 2 and fx = 3
            // give (2 * 16 + 3) * 9 = 315. The size_t cast makes the whole product a size_t.
            float* cell = &k.coverage[(size_t(fy) * steps + fx) * n * n];
            for (int row = 0; row < n; ++row)
                for (int col = 0; col < n; ++col) {
                    int inside = 0;
                    for (int sy = 0; sy < sub; ++sy)
                        for (int sx = 0; sx < sub; ++sx) {
                            const qreal dx = col + (sx + 0.5) / sub - cx;
                            const qreal dy = row + (sy + 0.5) / sub - cy;
                            // The comparison adds 0 or 1 per sample point. There are 16 * 16 = 256
                            // of them in a pixel, so 128 hits become a coverage of 0.5.
                            inside += dx * dx + dy * dy <= r2;
                        }
                    cell[row * n + col] = float(inside) / (sub * sub);
                }
        }
    kernels.push_back(std::move(k));
    return kernels.back();
}

// Thousands of faint dots of colour c over r. Drawn straight into the
// picture's pixels when the painter paints an image: as many antialiased
// ellipses through the painter cost more than the rest of a table.
void Speckle(QPainter& p, const QRectF& r, quint32 seed, int count, const QColor& c) {
    // A fixed seed makes the grain repeatable. Both ways of drawing below take alpha, then y, then
    // x from the generator for each dot, so the dots land in the same places whichever one runs; a
    // draw added to one must be added to the other.
    QRandomGenerator gen(seed);
    constexpr qreal Radius = 0.7;
    QImage* image = p.device() && p.device()->devType() == QInternal::Image
                        ? static_cast<QImage*>(p.device())
                        : nullptr;
    const QTransform toDevice = p.deviceTransform();
    // The direct way needs 32-bit premultiplied pixels for its blend, and an unrotated, equal
    // scale on both axes because a kernel holds a round dot of a single radius. Other targets go
    // through the painter. That branch leaves the painter's pen and brush changed while the direct
    // one does not, so callers set their own afterwards.
    if (!image || image->format() != QImage::Format_ARGB32_Premultiplied || !toDevice.isAffine() ||
        toDevice.isRotating() || !qFuzzyCompare(toDevice.m11(), toDevice.m22())) {
        p.setPen(Qt::NoPen);
        for (int i = 0; i < count; ++i) {
            QColor dot = c;
            dot.setAlpha(gen.bounded(10, 40));
            const qreal y = r.top() + gen.bounded(r.height());
            const qreal x = r.left() + gen.bounded(r.width());
            p.setBrush(dot);
            p.drawEllipse(QPointF(x, y), Radius, Radius);
        }
        return;
    }
    // Writing to the pixels bypasses the painter, so its clip has to be tested by hand. An empty
    // path stands for no clip.
    const QPainterPath clip = p.hasClipping() ? p.clipPath() : QPainterPath();
    // The radius in device pixels: at a scale of 2 the dots are 1.4 pixels in radius and get a
    // kernel of their own.
    const DotKernel& k = KernelFor(Radius * toDevice.m11());
    const int n = k.span, steps = DotKernel::Steps;
    const int width = image->width(), height = image->height();
    // Counted in pixels, not bytes, as it is added to a QRgb pointer. It comes from bytesPerLine
    // because a line may be longer than the visible width.
    const qsizetype stride = image->bytesPerLine() / 4;
    QRgb* bits = reinterpret_cast<QRgb*>(image->bits());
    const int red = c.red(), green = c.green(), blue = c.blue();
    for (int i = 0; i < count; ++i) {
        const int alpha = gen.bounded(10, 40);
        // The order the earlier painter calls drew them in: y first.
        const qreal y = r.top() + gen.bounded(r.height());
        const qreal x = r.left() + gen.bounded(r.width());
        // Tested only after all three random values are drawn, so a clipped dot does not shift the
        // ones after it. The test is on the centre in the painter's own coordinates: a dot is kept
        // or dropped whole and may spill a little over the clip's edge.
        if (!clip.isEmpty() && !clip.contains(QPointF(x, y))) continue;
        const QPointF d = toDevice.map(QPointF(x, y));
        const int px = qFloor(d.x()), py = qFloor(d.y());
        // The fraction of the pixel in sixteenths: 10.40 gives pixel 10 and step int(6.4) = 6.
        // qFloor keeps the fraction positive left of zero too, and the bound keeps rounding from
        // reaching step 16, which has no cell.
        const int fx = qBound(0, int((d.x() - px) * steps), steps - 1);
        const int fy = qBound(0, int((d.y() - py) * steps), steps - 1);
        const int left = px - qFloor(k.radius), top = py - qFloor(k.radius);
        const float* cell = &k.coverage[(size_t(fy) * steps + fx) * n * n];
        for (int row = 0; row < n; ++row) {
            const int yy = top + row;
            // Dots near the border reach past the image, and nothing else stops a write outside
            // its memory. The columns are tested the same way below.
            if (yy < 0 || yy >= height) continue;
            QRgb* line = bits + yy * stride;
            for (int col = 0; col < n; ++col) {
                const int xx = left + col;
                const float cover = cell[row * n + col];
                if (xx < 0 || xx >= width || cover <= 0) continue;
                // Source over, premultiplied, with the dot's alpha times its coverage.
                const int a = qRound(alpha * cover);
                if (!a) continue;
                const QRgb dst = line[xx];
                const int keep = 255 - a;
                line[xx] = qRgba((red * a + qRed(dst) * keep + 127) / 255,
                                 (green * a + qGreen(dst) * keep + 127) / 255,
                                 (blue * a + qBlue(dst) * keep + 127) / 255,
                                 a + (qAlpha(dst) * keep + 127) / 255);
            }
        }
    }
}

// Cloth lit from the middle: a radial gradient under dark and light grain. On the 663 x 478 table
// the gradient's radius is 411, just beyond the corners 409 away, so they come close to the full
// edge colour. The dot counts are fixed, so a larger r gets a thinner grain.
void FeltSurface(QPainter& p, const QRectF& r, const QColor& centre, const QColor& edge,
                 quint32 seed) {
    QRadialGradient g(r.center(), r.width() * 0.62);
    g.setColorAt(0, centre);
    g.setColorAt(1, edge);
    p.fillRect(r, g);
    Speckle(p, r, seed, 5000, QColor(0, 0, 0));
    // The second seed matters: with the first one again, the 3000 white dots would fall exactly on
    // the first 3000 black ones.
    Speckle(p, r, seed + 1, 3000, QColor(255, 255, 255));
}

// Lays planks from the top down, each with its own shade, seven grain lines and a dark seam. The
// last plank is not cut at the bottom of r: 26 px planks over a height of 478 end at 494, so the
// caller's clip or the picture's edge has to trim it.
void WoodSurface(QPainter& p, const QRectF& r, const QColor& base, qreal plank, quint32 seed) {
    QRandomGenerator gen(seed);
    for (qreal y = r.top(); y < r.bottom(); y += plank) {
        // The factor runs from 90 to 114. QColor::lighter darkens below 100, so neighbouring
        // planks differ both ways from base.
        const QColor c = base.lighter(gen.bounded(90, 115));
        QLinearGradient g(0, y, 0, y + plank);
        g.setColorAt(0, c.lighter(110));
        g.setColorAt(1, c.darker(115));
        p.fillRect(QRectF(r.left(), y, r.width(), plank), g);
        // Grain.
        for (int i = 0; i < 7; ++i) {
            QPainterPath grain;
            const qreal gy = y + gen.bounded(plank);
            grain.moveTo(r.left(), gy);
            // The 3.0 picks the fractional overload, giving 1 up to just under 4; a plain 3 would
            // give whole numbers only. The control points below switch sides every 40 px to make a
            // wave, which swings half of amp since a quadratic curve goes halfway to its control
            // point.
            const qreal amp = gen.bounded(3.0) + 1;
            for (qreal x = r.left(); x <= r.right(); x += 40)
                grain.quadTo(x + 20, gy + (int(x / 40) % 2 ? amp : -amp), x + 40, gy);
            p.setPen(QPen(c.darker(gen.bounded(120, 150)), 0.7));
            p.setBrush(Qt::NoBrush);
            p.drawPath(grain);
        }
        p.setPen(QPen(base.darker(220), 1));
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
}

// Builds the wall from back to front: mortar, bricks, grain, paint and last a shadow round the
// edge. The seeds are constants, so the wall does not change from one painting to the next.
void BrickSurface(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(46, 40, 38));
    QRandomGenerator gen(1210);
    const qreal bw = 44, bh = 18;
    int row = 0;
    for (qreal y = r.top(); y < r.bottom(); y += bh, ++row) {
        // Odd rows start half a brick, 22 px, left of r, which gives the bond and leaves no gap at
        // the left edge.
        for (qreal x = r.left() - (row % 2 ? bw / 2 : 0); x < r.right(); x += bw) {
            // One number drives all three channels so the bricks vary in brightness but stay
            // brown-red: 60 gives (90, 40, 26) and 99 gives (129, 59, 39).
            const int tone = gen.bounded(60, 100);
            const QColor c(tone + 30, tone / 2 + 10, tone / 3 + 6);
            QLinearGradient g(0, y, 0, y + bh);
            g.setColorAt(0, c.lighter(115));
            g.setColorAt(1, c.darker(125));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            // An inset of 1.5 px on each side leaves 3 px of mortar between two bricks.
            p.drawRoundedRect(QRectF(x + 1.5, y + 1.5, bw - 3, bh - 3), 1.5, 1.5);
        }
    }
    Speckle(p, r, 1211, 6000, QColor(0, 0, 0));
    // Spray paint: a few loose strokes and a tag in the corner.
    struct Stroke {
        QColor colour;
        QPointF a, b, c, d;
        qreal width;
    };
    // The points are absolute layout pixels, not offsets from r. On a surface of another size the
    // strokes stay where they are while the bricks fill the rest.
    const Stroke strokes[] = {
        {QColor(255, 60, 170, 120), {-10, 300}, {150, 200}, {300, 460}, {470, 320}, 14},
        {QColor(80, 220, 255, 110), {200, 480}, {330, 380}, {520, 470}, {680, 360}, 10},
        {QColor(150, 255, 90, 110), {420, 230}, {520, 160}, {600, 330}, {680, 250}, 8},
        {QColor(255, 210, 40, 100), {0, 120}, {60, 240}, {120, 80}, {240, 230}, 9},
    };
    for (const Stroke& s : strokes) {
        QPainterPath path(s.a);
        path.cubicTo(s.b, s.c, s.d);
        p.setPen(QPen(s.colour, s.width, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        // Drips.
        QColor drip = s.colour;
        drip.setAlpha(90);
        p.setPen(QPen(drip, 2, Qt::SolidLine, Qt::RoundCap));
        // Drips hang at 25, 50 and 75 percent of the stroke and grow along it: 13, 18 and 23 px.
        for (int i = 1; i <= 3; ++i) {
            const QPointF at = path.pointAtPercent(i / 4.0);
            p.drawLine(at, at + QPointF(0, 8 + i * 5));
        }
    }
    QRadialGradient vignette(r.center(), r.width() * 0.7);
    // Clear out to half the radius, then darker towards the edge. It is painted last so that it
    // dims the spray paint along with the bricks.
    vignette.setColorAt(0.5, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 150));
    p.fillRect(r, vignette);
}

// Draws the leaf along the x axis with its stalk at the origin, then lets the painter's transform
// place it. Positive angles turn clockwise on screen, so -60 points up and to the right. The save
// and restore keep the move and turn from reaching the next leaf.
void Leaf(QPainter& p, QPointF at, qreal length, qreal angle, const QColor& c) {
    p.save();
    p.translate(at);
    p.rotate(angle);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(length * 0.3, -length * 0.35, length * 0.75, -length * 0.3, length, 0);
    leaf.cubicTo(length * 0.75, length * 0.3, length * 0.3, length * 0.35, 0, 0);
    QLinearGradient g(0, -length * 0.3, 0, length * 0.3);
    g.setColorAt(0, c.lighter(125));
    g.setColorAt(1, c.darker(120));
    p.setPen(QPen(c.darker(160), 0.8));
    p.setBrush(g);
    p.drawPath(leaf);
    p.setPen(QPen(c.darker(150), 0.8));
    p.drawLine(QPointF(0, 0), QPointF(length * 0.92, 0));
    p.restore();
}

// Paints the theme's ground over r, without trim or panels. PaintTable and PaintThemeSurface share
// it, so a change here shows on the table and on other surfaces alike.
void Surface(QPainter& p, int base, const QRectF& r) {
    switch (ThemeOf(base).look) {
    case ThemeLook::FramedFelt: {
        WoodSurface(p, r, QColor(110, 62, 30), 26, 1110);
        const QRectF felt = r.adjusted(9, 9, -9, -9);
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(felt, 14, 14);
        // Speckle reads this clip back from the painter, so the grain stops at the rounded
        // corners. It replaces the clip a caller has set until restore brings that back. The 2 px
        // frame is drawn afterwards, over the edge, and hides dots that spill across it.
        p.setClipPath(clip);
        FeltSurface(p, felt, QColor(150, 24, 34), QColor(62, 6, 12), 1111);
        p.restore();
        p.setPen(QPen(QColor(40, 18, 6), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(felt, 14, 14);
        p.setPen(QPen(QColor(214, 172, 90), 1.2));
        p.drawRoundedRect(felt.adjusted(3, 3, -3, -3), 12, 12);
        break;
    }
    case ThemeLook::Street:
        BrickSurface(p, r);
        break;
    case ThemeLook::Garden: {
        WoodSurface(p, r, QColor(176, 122, 66), 34, 1310);
        // Fixed to the table's layout, not derived from r: it runs from 206 to 436 and so
        // surrounds the card places, which PaintTable draws from 217 to 424.
        const QRectF felt(4, 206, 655, 230);
        QPainterPath clip;
        clip.addRoundedRect(felt, 16, 16);
        p.save();
        p.setClipPath(clip);
        FeltSurface(p, felt, QColor(110, 176, 70), QColor(52, 110, 36), 1311);
        p.restore();
        p.setPen(QPen(QColor(70, 44, 20), 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(clip);
        // Vines in the corners.
        const QColor green(80, 150, 50);
        for (int i = 0; i < 6; ++i) {
            Leaf(p, QPointF(2 + i * 9, 474 - i * 4), 22, -60 + i * 14, green);
            Leaf(p, QPointF(661 - i * 9, 474 - i * 4), 22, -120 - i * 14, green);
            Leaf(p, QPointF(2 + i * 7, 2 + i * 3), 20, 30 + i * 12, green.darker(110));
        }
        break;
    }
    case ThemeLook::Felt:
        FeltSurface(p, r, QColor(34, 138, 70), QColor(6, 56, 26), 1010);
        break;
    }
}

// ---- panels common to every theme ---------------------------------------

void Panel(QPainter& p, const QRectF& r, const QBrush& fill, const ThemeStyle& s, qreal radius) {
    // The shadow goes first, shifted down and right, so that the filled body covers all but its
    // rim. With a see-through fill the shadow's line stays visible inside the panel.
    p.setPen(QPen(QColor(0, 0, 0, 90), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.translated(1.5, 1.5), radius, radius);
    p.setPen(QPen(s.trim, 2));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(QColor(s.trimLight.red(), s.trimLight.green(), s.trimLight.blue(), 110), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), radius - 1, radius - 1);
}

void LightPanel(QPainter& p, const QRectF& r, const ThemeStyle& s) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, s.panelLight.lighter(104));
    g.setColorAt(1, s.panelLight.darker(108));
    Panel(p, r, QBrush(g), s, 6);
}

// A drawn window button: a cross when close is set, else a bar near the bottom. The half pixel
// inset centres the 1 px border on whole pixels, which keeps it sharp.
void WindowBox(QPainter& p, const QRectF& r, bool close, const ThemeStyle& s) {
    p.setPen(QPen(s.trim, 1));
    p.setBrush(QColor(0, 0, 0, 170));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.setPen(QPen(s.trimLight, 1.8, Qt::SolidLine, Qt::RoundCap));
    if (close) {
        p.drawLine(r.topLeft() + QPointF(5, 5), r.bottomRight() - QPointF(5, 5));
        p.drawLine(r.topRight() + QPointF(-5, 5), r.bottomLeft() + QPointF(5, -5));
    } else {
        p.drawLine(QPointF(r.left() + 4.5, r.bottom() - 5),
                   QPointF(r.right() - 4.5, r.bottom() - 5));
    }
}

// The outer trim of a borderless window over all.
void WindowTrim(QPainter& p, const QRectF& all, const ThemeStyle& s) {
    // Centred 1 px inside the edge, the 2 px pen covers exactly the outermost two pixels; on the
    // edge itself, half of it would be cut off.
    p.setPen(QPen(s.trim, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(all.adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(0, 0, 0, 140), 1));
    p.drawRect(all.adjusted(3, 3, -3, -3));
}

// Paints the whole table from back to front in fixed layout pixels. The cards, texts and buttons
// are not part of it; only their panels, slots and sockets are, so moving one here means moving
// what is shown on top of it as well.
void PaintTable(QPainter& p, int base) {
    const ThemeStyle s = StyleOf(base);
    const QRectF all(0, 0, 663, 478);
    Surface(p, base, all);
    WindowTrim(p, all, s);

    // Name in the corner where a title bar would be.
    DrawOutlinedText(p, QRectF(14, 3, 200, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Quintalor"), SerifFont(15, true), s.trimLight,
                     QColor(0, 0, 0, 160), 1.5);
    // The suits beside it, on a light plate: on wood, felt and brick the
    // black ones sink into the dark and the red ones into red and brown.
    const QRectF suits = SuitBox(1, TitleSuitCentre(1), TitleSuitHeight)
                             .united(SuitBox(4, TitleSuitCentre(4), TitleSuitHeight))
                             .adjusted(-3, -2.5, 3, 2.5);
    p.setPen(QPen(s.trim, 1));
    p.setBrush(s.panelLight);
    p.drawRoundedRect(suits, 3, 3);
    for (int suit = 1; suit <= 4; ++suit)
        DrawSuit(p, suit, TitleSuitCentre(suit), TitleSuitHeight, false,
                 suit <= 2 ? QColor(230, 40, 50) : QColor(20, 20, 20));
    WindowBox(p, QRectF(620, 4, 17, 17), false, s);
    WindowBox(p, QRectF(640, 4, 17, 17), true, s);

    // Pay table: black text on a light panel, one line per row.
    const QRectF pay(14, 58, 220, 144);
    LightPanel(p, pay, s);
    p.setPen(QPen(QColor(0, 0, 0, 40), 1));
    // Seven lines, from y = 84 to 180, part eight rows of 16 px. PaintBar's picture is as high as
    // one such row.
    for (int r = 1; r < 8; ++r)
        p.drawLine(QPointF(20, 68 + 16 * r), QPointF(228, 68 + 16 * r));
    const PictureWordPlace pays = PaysWord(base);
    DrawOutlinedText(p, pays.box, pays.flags, pays.text, pays.font, s.trimLight,
                     QColor(0, 0, 0, 170), 1.5);

    // Counters line and the display behind the title, levels and dealer.
    Panel(p, QRectF(252, 27, 333, 24), s.panelDark, s, 5);
    QLinearGradient display(0, 54, 0, 184);
    display.setColorAt(0, QColor(0, 0, 0, 200));
    display.setColorAt(1, QColor(0, 0, 0, 140));
    // The panel gets no fill of its own. The half-transparent gradient is laid in afterwards, 2 px
    // inside, so its square corners stay clear of the trim and the table's surface shows through.
    Panel(p, QRectF(252, 54, 333, 130), QColor(0, 0, 0, 0), s, 6);
    p.fillRect(QRectF(254, 56, 329, 126), display);
    // Message line.
    Panel(p, QRectF(252, 185, 333, 19), s.panelDark, s, 4);

    // Menu column: black text again.
    LightPanel(p, QRectF(590, 27, 67, 160), s);

    // Card places with their hold-marker slots.
    for (int i = 0; i < 5; ++i) {
        // Places start at 12, 140, 268, 396 and 524. The lower slot is 125 x 21, the size the HOLD
        // markers are drawn to.
        const qreal x = 12 + 128 * i;
        p.setPen(QPen(QColor(s.trimLight.red(), s.trimLight.green(), s.trimLight.blue(), 90), 1));
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(QRectF(x - 2, 217, 129, 207), 8, 8);
        p.setPen(QPen(QColor(255, 255, 255, 60), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(x + 6, 228, 113, 161), 6, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 110));
        p.drawRoundedRect(QRectF(x, 400, 125, 21), 4, 4);
    }

    // Button bar with a socket under each picture button.
    Panel(p, QRectF(5, 438, 653, 34), s.panelDark, s, 6);
    for (qreal x : {12, 100, 248, 336, 484, 572}) {
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        p.setBrush(QColor(0, 0, 0, 140));
        p.drawRoundedRect(QRectF(x - 2, 442, 81, 25), 6, 6);
    }
    const PictureWordPlace gamble = GambleWord(base);
    DrawOutlinedText(p, gamble.box, gamble.flags, gamble.text, gamble.font, s.trimLight,
                     QColor(0, 0, 0, 0), 0);
    // The four suits stand at x = 430 to 466, in the gap between the sockets that end at 415 and
    // begin at 482. There is no light plate here, so clubs and spades take the light trim colour
    // instead of black.
    for (int suit = 1; suit <= 4; ++suit)
        DrawSuit(p, suit, QPointF(418 + suit * 12, 455), 11, false,
                 suit <= 2 ? QColor(220, 40, 50) : s.trimLight);
}

// ---- the small pictures --------------------------------------------------

void PaintBar(QPainter& p, int base) {
    const ThemeStyle s = StyleOf(base);
    QLinearGradient g(0, 0, 0, 16);
    // A deep bar with a gentle sheen: the winning row's text turns white on it.
    g.setColorAt(0, s.highlight.lighter(118));
    g.setColorAt(0.5, s.highlight);
    g.setColorAt(1, s.highlight.darker(125));
    p.setPen(QPen(s.highlight.darker(160), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 207, 15), 4, 4);
}

// Diagonals both ways across r, step apart, in the painter's pen.
void Lattice(QPainter& p, const QRectF& r, qreal step) {
    // Starts a full height left of r, since a diagonal that begins there still crosses the lower
    // left of it. Lines also run out past both sides, so the caller has to clip. A 110 x 160 card
    // back at step 12 takes 23 pairs.
    for (qreal d = -r.height(); d < r.width(); d += step) {
        p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d + r.height(), r.bottom()));
        p.drawLine(QPointF(r.left() + d + r.height(), r.top()), QPointF(r.left() + d, r.bottom()));
    }
}

// Fills r with the back's gradient and the theme's pattern. Leaves, dots and lattice lines run
// over the edge of r; PaintBack sets the clip that cuts them.
void BackPattern(QPainter& p, int base, const QRectF& r) {
    const ThemeStyle s = StyleOf(base);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, s.backA.lighter(115));
    g.setColorAt(1, s.backB);
    p.fillRect(r, g);
    switch (ThemeOf(base).look) {
    case ThemeLook::FramedFelt:
        // Fine cross-hatching and a rosette.
        p.setPen(QPen(QColor(255, 220, 200, 70), 0.8));
        Lattice(p, r, 6);
        // Sixteen petals at 22.5 degrees close the full circle. Each turn starts from a restored
        // transform, so the angles do not add up.
        for (int i = 0; i < 16; ++i) {
            p.save();
            p.translate(r.center());
            p.rotate(i * 22.5);
            p.setPen(QPen(QColor(240, 200, 120), 1));
            p.setBrush(QColor(200, 40, 50, 180));
            p.drawEllipse(QRectF(-5, -34, 10, 30));
            p.restore();
        }
        p.setBrush(QColor(240, 200, 120));
        p.drawEllipse(r.center(), 6, 6);
        break;
    case ThemeLook::Street: {
        // Spray dots and a tag.
        QRandomGenerator gen(1213);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 260; ++i) {
            const QColor c = i % 3 == 0   ? QColor(255, 60, 170, 140)
                             : i % 3 == 1 ? QColor(90, 255, 80, 120)
                                          : QColor(80, 220, 255, 120);
            p.setBrush(c);
            const qreal rad = gen.bounded(2.5) + 0.5;
            p.drawEllipse(
                QPointF(r.left() + gen.bounded(r.width()), r.top() + gen.bounded(r.height())), rad,
                rad);
        }
        p.save();
        p.translate(r.center());
        p.rotate(-14);
        DrawOutlinedText(p, QRectF(-50, -40, 100, 80), Qt::AlignCenter, QStringLiteral("Q"),
                         SansFont(76, true), QColor(255, 60, 170), QColor(20, 20, 20), 3);
        DrawOutlinedText(p, QRectF(-50, 22, 100, 30), Qt::AlignCenter, QStringLiteral("5 CARDS"),
                         SansFont(12, true), QColor(90, 255, 80), QColor(20, 20, 20), 2);
        p.restore();
        break;
    }
    case ThemeLook::Garden: {
        const QColor green(90, 170, 60);
        // Counts rows, not leaves: it rises once as each row starts, so a row shares one angle and
        // one colour. The first row starts at 6 px with leaves at 47 degrees, the second at 15 px
        // with 94, and the third at 6 px with 141 in the darker green.
        int k = 0;
        for (qreal y = r.top() + 8; y < r.bottom(); y += 18)
            for (qreal x = r.left() + 6 + (k++ % 2) * 9; x < r.right(); x += 18)
                Leaf(p, QPointF(x, y), 13, (k * 47) % 360, k % 3 ? green : green.darker(130));
        break;
    }
    case ThemeLook::Felt:
        // Diamond lattice in gold with an oval medallion.
        p.setPen(QPen(QColor(230, 200, 100, 150), 1));
        Lattice(p, r, 12);
        p.setPen(QPen(QColor(230, 200, 100), 2));
        p.setBrush(QColor(10, 60, 34));
        p.drawEllipse(r.center(), 26, 36);
        DrawOutlinedText(p, QRectF(r.center().x() - 26, r.center().y() - 30, 52, 60),
                         Qt::AlignCenter, QStringLiteral("Q"), SerifFont(40, true),
                         QColor(236, 200, 90), QColor(0, 0, 0, 0), 0);
        break;
    }
}

void PaintBack(QPainter& p, int base) {
    const ThemeStyle s = StyleOf(base);
    const QRectF card(0.5, 0.5, 124, 174);
    p.setPen(QPen(QColor(110, 110, 110), 1));
    p.setBrush(QColor(252, 252, 250));
    p.drawRoundedRect(card, 8, 8);
    // Leaves a pale margin of 7 px round a pattern of 110 x 160. The outline drawn after restore
    // follows the clip path and so covers the pattern's cut edge.
    const QRectF inner = card.adjusted(7, 7, -7, -7);
    QPainterPath clip;
    clip.addRoundedRect(inner, 5, 5);
    p.save();
    p.setClipPath(clip);
    BackPattern(p, base, inner);
    p.restore();
    p.setPen(QPen(s.backB.darker(140), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(clip);
    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    p.drawRoundedRect(inner.adjusted(3, 3, -3, -3), 3, 3);
}

// Both states fill the same 125 x 21 picture, so one can replace the other in a slot without
// shifting. Lit is a raised plate with outlined text; unlit is flat, with text only a little
// lighter than its ground.
void PaintHold(QPainter& p, int base, bool lit) {
    const ThemeStyle s = StyleOf(base);
    const QRectF r(0.5, 0.5, 124, 20);
    const PictureWordPlace word = HoldWord(base + (lit ? 3 : 4));
    if (lit) {
        QLinearGradient g(0, 0, 0, 21);
        g.setColorAt(0, s.holdLit.lighter(150));
        g.setColorAt(0.5, s.holdLit);
        g.setColorAt(1, s.holdLit.darker(125));
        DrawPlate(p, r, g, s.holdLit.darker(170), 170);
        DrawOutlinedText(p, word.box, word.flags, word.text, word.font, QColor(30, 20, 0),
                         QColor(255, 255, 255, 150), 1);
    } else {
        p.setPen(QPen(s.holdDark.darker(150), 1));
        p.setBrush(s.holdDark);
        p.drawRoundedRect(r, 5, 5);
        p.setPen(s.holdDark.lighter(170));
        p.setFont(word.font);
        p.drawText(word.box, word.flags, word.text);
    }
}

} // namespace

// Fits the heading over the pay table, 4 px clear at either side, but returns the full box, whose
// centre is the same. PaintTable draws from this result, so the reported place and the drawn one
// cannot drift apart. When fits is false the word is still drawn, at the smallest size.
PictureWordPlace PaysWord(int base) {
    const QRectF box(14, 38, 220, 18);
    const FittedWord fitted = FitWord(CurrentPictureWords().pays, box.adjusted(4, 0, -4, 0),
                                      SansFont(12, true), SmallestWordPixels);
    return {base, fitted.text, box, fitted.font, Qt::AlignHCenter | Qt::AlignVCenter, fitted.fits};
}

// Between the LO and RAISE sockets; a long name may take two lines.
PictureWordPlace GambleWord(int base) {
    // Reaches 2 px into the socket on either side. The 2 px inset used for fitting leaves exactly
    // the gap between them, 179 to 246, so a word that fits touches neither.
    const QRectF box(177, 442, 71, 25);
    const FittedWord fitted = FitWord(CurrentPictureWords().gamble, box.adjusted(2, 0, -2, 0),
                                      SansFont(10, true), SmallestWordPixels, true);
    return {base, fitted.text, box, fitted.font, Qt::AlignCenter, fitted.fits};
}

// The number is passed through to the result and does not affect the fitting, so the lit and unlit
// markers show the same word at the same size.
PictureWordPlace HoldWord(int number) {
    const QRectF box(0.5, 0.5, 124, 20);
    const FittedWord fitted = FitWord(CurrentPictureWords().hold, box.adjusted(4, 0, -4, 0),
                                      SansFont(14, true), SmallestWordPixels);
    return {number, fitted.text, box, fitted.font, Qt::AlignCenter, fitted.fits};
}

void PaintThemeSurface(QPainter& p, int base, const QSizeF& size) {
    const QRectF all(QPointF(0, 0), size);
    p.save();
    // Needed because the wood planks can run past the bottom of the area. The trim is drawn after
    // restore, as the last layer.
    p.setClipRect(all);
    Surface(p, base, all);
    p.restore();
    WindowTrim(p, all, StyleOf(base));
}

void PaintThemePicture(QPainter& p, int number) {
    // Rounds down to the ten and adds one: 113 gives base 111 and offset 2, the card back. An
    // offset outside 0 to 3 falls to the unlit HOLD marker, which is also the picture for offset
    // 4.
    const int base = number - number % 10 + 1;
    switch (number - base) {
    case 0:
        PaintTable(p, base);
        break;
    case 1:
        PaintBar(p, base);
        break;
    case 2:
        PaintBack(p, base);
        break;
    case 3:
        PaintHold(p, base, true);
        break;
    default:
        PaintHold(p, base, false);
        break;
    }
}

} // namespace pictures
