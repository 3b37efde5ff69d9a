// quintalor-artwork: renders a picture of the store to a PNG.
//   quintalor-artwork icon <number> <pixels> <out.png>
//   quintalor-artwork bitmap <number> <pixels> <out.png>   (pixels: longer side; 0 natural)
//   quintalor-artwork sheet <folder>                        (contact sheets for a look)
//   quintalor-artwork rows <number> <out>    (natural size, premultiplied ARGB rows, as
//                                             the program carries its pre-drawn pictures)

#include "resources/Themes.h"
#include "resources/mdlPictures.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

namespace {

// Returns 2 for a malformed command line, which keeps it distinct from 1, the exit code for a
// picture that cannot be rendered or written.
int Usage() {
    std::fprintf(stderr, "usage: quintalor-artwork icon|bitmap <number> <pixels> <out.png>\n"
                         "       quintalor-artwork sheet <folder>\n"
                         "       quintalor-artwork rows <number> <out>\n");
    return 2;
}

// Lays the pictures out row by row in equal cells and writes number and description under each.
// The largest width and height in the list set the cell size, so pictures of mixed sizes never
// overlap; smaller ones sit at the top left of their cell. The column count must be above zero
// because it is used as a divisor.
QImage Sheet(const QList<int>& numbers, int columns, const QColor& background) {
    int cellW = 0, cellH = 0;
    for (int n : numbers) {
        cellW = qMax(cellW, BitmapSize(n).width());
        cellH = qMax(cellH, BitmapSize(n).height());
    }
    cellW += 8;
    // The extra 20 holds a 4 pixel top margin and the 14 pixel label, with 2 left over.
    cellH += 20;
    // Rounds up so that a partly filled last row still gets space: 54 cards in 9 columns give 6
    // rows, and 10 would give 2.
    const int rows = (int(numbers.size()) + columns - 1) / columns;
    QImage sheet(columns * cellW, rows * cellH, QImage::Format_ARGB32);
    sheet.fill(background);
    QPainter p(&sheet);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 7));
    for (int i = 0; i < numbers.size(); ++i) {
        const QPoint at((i % columns) * cellW + 4, (i / columns) * cellH + 4);
        p.drawImage(at, RenderBitmap(numbers[i], 1));
        p.setPen(Qt::white);
        p.drawText(QRect(at.x(), at.y() + BitmapSize(numbers[i]).height(), cellW, 14),
                   Qt::AlignLeft,
                   QString::number(numbers[i]) + ' ' + BitmapDescription(numbers[i]));
    }
    return sheet;
}

// The table of one theme with pictures and texts laid where the game puts them.
QImage TableMockup(int base) {
    QImage image = RenderBitmap(base, 1);
    QPainter p(&image);
    // Each picture is rendered at natural size and then stretched to the given rectangle, so a
    // rectangle of another size would scale it.
    auto put = [&](int n, QRect r) { p.drawImage(r, RenderBitmap(n, 1)); };
    // The bar goes behind row 3 of the pay table, at y 116, and has to be drawn before the text or
    // it would cover that row.
    put(base + 1, QRect(20, 68 + 16 * 3, 208, 16));
    QFont bold(QStringLiteral("DejaVu Sans"));
    bold.setPixelSize(11);
    bold.setBold(true);
    p.setFont(bold);
    const char* rows[] = {"Quintalor", "Straight Flush", "Four of a Kind",  "Full House",
                          "Flush",     "Straight",       "Three of a Kind", "Two Pair"};
    // Matched by index with the row names, so both arrays need the same eight entries in the same
    // order.
    const int pays[] = {500, 50, 25, 9, 6, 4, 3, 2};
    p.setPen(Qt::black);
    for (int r = 0; r < 8; ++r) {
        p.drawText(QRect(24, 68 + 16 * r, 150, 16), Qt::AlignVCenter, rows[r]);
        p.drawText(QRect(120, 68 + 16 * r, 104, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(pays[r]));
    }
    const char* menu[] = {"New", "Open", "Save", "Options", "Help", "Scores", "About", "Quit"};
    const int tops[] = {32, 48, 64, 88, 112, 128, 144, 168};
    // A copy, so the underline stays out of the later texts that reuse the bold font.
    QFont under = bold;
    under.setUnderline(true);
    p.setFont(under);
    for (int i = 0; i < 8; ++i)
        p.drawText(QRect(596, tops[i], 57, 13), Qt::AlignRight | Qt::AlignVCenter, menu[i]);
    bold.setPixelSize(13);
    // The painter keeps its own copy of the font, so each size change takes effect only after
    // another setFont.
    p.setFont(bold);
    p.setPen(Qt::white);
    p.drawText(QPoint(260, 45), "CREDIT :   1,250     HAND :   10        BET :      1");
    bold.setPixelSize(11);
    p.setFont(bold);
    p.drawText(QRect(260, 188, 321, 13), Qt::AlignCenter, "Hold cards and press DEAL");
    // Pictures 202, 204 and 206 fill a grid two wide, with the third starting the second row at
    // (260, 100).
    for (int k = 0; k < 3; ++k)
        put(202 + 2 * k, QRect(260 + 40 * (k % 2), 60 + 40 * (k / 2), 37, 37));
    put(205, QRect(504, 60, 73, 117));
    put(303, QRect(340, 56, 161, 125));
    const int cards[] = {40, base + 2, 13, 38, 53};
    for (int i = 0; i < 5; ++i) {
        // Slots are 128 apart and cards 125 wide, leaving gaps of 3. The second slot shows the
        // theme's own picture, base + 2, among ordinary cards.
        put(cards[i], QRect(12 + 128 * i, 220, 125, 177));
        // Alternating puts both markers in one mockup: base + 3 under the first, third and fifth
        // cards, base + 4 under the others.
        put(i % 2 ? base + 4 : base + 3, QRect(12 + 128 * i, 400, 125, 21));
    }
    const int buttons[] = {89, 91, 85, 87, 80, 82};
    const int xs[] = {12, 100, 248, 336, 484, 572};
    for (int i = 0; i < 6; ++i)
        put(buttons[i], QRect(xs[i], 444, 77, 21));
    return image;
}

// Writes the whole set of files into the folder, creating it with any missing parents first. Theme
// pictures follow the rows of Themes, so a theme added there appears here without a change.
int WriteSheets(const QString& folder) {
    QDir().mkpath(folder);
    QList<int> cards;
    for (int n = 1; n <= 54; ++n)
        cards << n;
    Sheet(cards, 9, QColor(20, 80, 40)).save(folder + "/sheet-cards.png");
    QList<int> misc;
    for (int n = 80; n <= 95; ++n)
        misc << n;
    Sheet(misc, 8, QColor(40, 40, 40)).save(folder + "/sheet-buttons.png");
    QList<int> themeParts;
    for (const ThemeInfo& theme : Themes)
        for (int k = 1; k <= 4; ++k)
            themeParts << theme.base + k;
    Sheet(themeParts, 4, QColor(60, 60, 60)).save(folder + "/sheet-theme-parts.png");
    QList<int> levels;
    for (int n = 201; n <= 212; ++n)
        levels << n;
    Sheet(levels, 12, QColor(30, 30, 30)).save(folder + "/sheet-levels.png");
    Sheet({301, 302, 303, 304, 305, 306}, 3, QColor(20, 20, 20))
        .save(folder + "/sheet-characters.png");
    Sheet({401, 402, 502, 501, 403, 404, 405, 406, 407}, 3, QColor(20, 20, 20))
        .save(folder + "/sheet-titles.png");
    RenderBitmap(503, 1).save(folder + "/splash.png");
    for (const ThemeInfo& theme : Themes) {
        const int base = theme.base;
        RenderBitmap(base, 1).save(folder + QString("/table-%1.png").arg(base));
        TableMockup(base).save(folder + QString("/mockup-%1.png").arg(base));
    }
    // The width adds up to 376: four icon sizes with their gaps, then room for the second icon.
    // The height of 136 fits the 128 pixel icon with a margin of 4 above and below.
    QImage icons(16 + 32 + 64 + 128 + 5 * 8 + 32 + 64, 136, QImage::Format_ARGB32);
    icons.fill(QColor(200, 200, 200));
    QPainter p(&icons);
    int x = 4;
    for (int px : {16, 32, 64, 128}) {
        p.drawImage(x, 4, RenderIcon(1, px));
        // The left edges come to 4, 28, 68 and 140, and x ends at 276, where the second icon is
        // stacked in two sizes.
        x += px + 8;
    }
    p.drawImage(x, 4, RenderIcon(102, 32));
    p.drawImage(x, 44, RenderIcon(102, 64));
    // Painting has to be finished before the image is saved.
    p.end();
    icons.save(folder + "/sheet-icons.png");
    return 0;
}

// Writes bare pixel data with no header, so a reader must already know the width and height. Each
// pixel takes four bytes in the machine's own byte order, and four-byte pixels need no row
// padding, so the image memory can go out in one write.
int WriteRows(int number, const QString& path) {
    const QImage image =
        RenderBitmap(number, 1).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile out(path);
    // The order matters: a null image stops the chain before the file is opened and an existing
    // one truncated. The flush is checked too, because QFile buffers writes and a disk error may
    // surface only then.
    if (image.isNull() || !out.open(QIODevice::WriteOnly) ||
        out.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) !=
            image.sizeInBytes() ||
        !out.flush()) {
        std::fprintf(stderr, "quintalor-artwork: cannot write bitmap %d to %s\n", number,
                     qPrintable(path));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Rendering needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The counts include the program name. These two commands take fewer arguments than icon and
    // bitmap, so they are matched before the check for five.
    if (args.size() == 3 && args[1] == "sheet") return WriteSheets(args[2]);
    if (args.size() == 4 && args[1] == "rows") return WriteRows(args[2].toInt(), args[3]);
    if (args.size() != 5) return Usage();
    bool okNumber = false, okSize = false;
    const int number = args[2].toInt(&okNumber);
    const int pixels = args[3].toInt(&okSize);
    // Zero is allowed and means the default size: 32 for an icon, natural size for a bitmap. The
    // upper limit bounds the image that can be asked for.
    if (!okNumber || !okSize || pixels < 0 || pixels > 8192) return Usage();
    QImage image;
    if (args[1] == "icon") {
        image = RenderIcon(number, pixels ? pixels : 32);
    } else if (args[1] == "bitmap") {
        const QSize size = BitmapSize(number);
        // Also protects the division below from a zero longer side.
        if (size.isEmpty()) {
            std::fprintf(stderr, "quintalor-artwork: no bitmap %d\n", number);
            return 1;
        }
        // The scale is set by the longer side, so proportions hold: a 325 by 125 picture asked for
        // at 650 pixels is rendered at 2.
        const qreal dpr = pixels ? qreal(pixels) / qMax(size.width(), size.height()) : 1.0;
        image = RenderBitmap(number, dpr);
        // Changes only the ratio stored with the image, not its pixels, so the file is treated as
        // a plain image of its full pixel size.
        image.setDevicePixelRatio(1);
    } else {
        return Usage();
    }
    if (image.isNull()) {
        std::fprintf(stderr, "quintalor-artwork: no %s %d\n", qPrintable(args[1]), number);
        return 1;
    }
    // The format is given explicitly, so the output is PNG whatever extension the path has.
    if (!image.save(args[4], "PNG")) {
        std::fprintf(stderr, "quintalor-artwork: cannot write %s\n", qPrintable(args[4]));
        return 1;
    }
    return 0;
}
