#include "resources/mdlPictures.h"

#include "resources/PictureKit.h"

#include <QGuiApplication>
#include <QHash>
#include <QResource>
#include <QScreen>
#include <cstring>
#include <utility>

using namespace pictures;

namespace {

enum class Kind { None, Card, Button, Theme, Level, Character, Title, Credits };

Kind KindOf(int n) {
    if (n >= 1 && n <= 54) return Kind::Card;
    if (n >= 80 && n <= 95) return Kind::Button;
    if (n >= 101 && n <= 139 && IsThemeBase(n - n % 10 + 1) && n % 10 >= 1 && n % 10 <= 5)
        return Kind::Theme;
    if (n >= 201 && n <= 212) return Kind::Level;
    if (n >= 301 && n <= 306) return Kind::Character;
    if (n == 401 || n == 402) return Kind::Title;
    if ((n >= 403 && n <= 407) || (n >= 501 && n <= 503)) return Kind::Credits;
    return Kind::None;
}

QSize ThemeSize(int part) {
    switch (part) {
    case 0:
        return {663, 478};
    case 1:
        return {208, 16};
    case 2:
        return {125, 175};
    default:
        return {125, 21};
    }
}

void PaintBitmap(QPainter& p, int n) {
    switch (KindOf(n)) {
    case Kind::Card:
        PaintCardFace(p, n);
        break;
    case Kind::Button:
        PaintButton(p, n);
        break;
    case Kind::Theme:
        PaintThemePicture(p, n);
        break;
    case Kind::Level:
        PaintLevel(p, n);
        break;
    case Kind::Character:
        PaintCharacter(p, n);
        break;
    case Kind::Title:
        PaintTitle(p, n);
        break;
    case Kind::Credits:
        PaintCredits(p, n);
        break;
    case Kind::None:
        break;
    }
}

qreal ScreenRatio() {
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (QScreen* s = app->primaryScreen()) return s->devicePixelRatio();
    return 1.0;
}

const char* const Ranks[] = {"Ace",   "Two",  "Three", "Four", "Five",  "Six", "Seven",
                             "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
const char* const Suits[] = {"hearts", "diamonds", "clubs", "spades"};
const char* const Buttons[] = {"BET", "DEAL", "RAISE", "TAKE", "HI", "LO", "RED", "BLACK"};
const char* const Moods[] = {"calm",      "pleased",    "thumb up",
                             "shrugging", "despairing", "celebrating"};

} // namespace

bool BitmapExists(int number) {
    return KindOf(number) != Kind::None;
}

QSize BitmapSize(int n) {
    switch (KindOf(n)) {
    case Kind::Card:
        return {125, 175};
    case Kind::Button:
        return {77, 21};
    case Kind::Theme:
        return ThemeSize(n % 10 - 1);
    case Kind::Level:
        return n % 2 ? QSize(73, 117) : QSize(36, 36);
    case Kind::Character:
        return {161, 125};
    case Kind::Title:
        return {325, 125};
    case Kind::Credits:
        if (n <= 407) return {37, 37};
        if (n == 501) return {57, 161};
        if (n == 502) return {148, 37};
        return {400, 247};
    case Kind::None:
        break;
    }
    return {};
}

namespace {

// A picture of size at dpr on a clear ground, drawn by paint.
template <typename Paint> QImage RenderImage(const QSize& size, qreal dpr, Paint paint) {
    if (size.isEmpty()) return {};
    if (dpr <= 0) dpr = 1;
    QImage image(QSize(qCeil(size.width() * dpr), qCeil(size.height() * dpr)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(dpr);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
    paint(p);
    p.end();
    return image;
}

} // namespace

QImage RenderBitmap(int number, qreal dpr) {
    return RenderImage(BitmapSize(number), dpr, [number](QPainter& p) { PaintBitmap(p, number); });
}

QImage RenderThemeSurface(int base, const QSize& size, qreal dpr) {
    // An unknown base draws as the first theme.
    return RenderImage(size, dpr,
                       [base, size](QPainter& p) { PaintThemeSurface(p, base, QSizeF(size)); });
}

namespace {

// The picture controls ask again on every state change; drawing a table
// background each time would show. Card faces are the exception: a face is
// drawn again in well under the shortest wait of a deal, so only the last
// few stay cached (the controls showing the others keep their own copy).
constexpr int CachedFaces = 10;

struct BitmapCache {
    QHash<QPair<int, int>, QPixmap> pictures;
    QList<QPair<QPair<int, int>, QPixmap>> faces; // most recent first
};

BitmapCache& Cache() {
    static BitmapCache cache;
    return cache;
}

} // namespace

namespace {

// A bitmap the build drew ahead (the splash screen's, at the usual pixel
// ratio), when the program carries it; null otherwise. The program holds its
// rows as they are in memory, so the image is the carried bytes themselves.
QImage PreDrawn(int number, qreal dpr) {
    if (!qFuzzyCompare(dpr, 1.0)) return {};
    const QResource rows(QStringLiteral(":/predrawn/%1.argb").arg(number));
    const QSize size = BitmapSize(number);
    const qsizetype rowBytes = qsizetype(size.width()) * 4;
    if (!rows.isValid() || rows.compressionAlgorithm() != QResource::NoCompression ||
        rows.size() != rowBytes * size.height())
        return {};
    const QImage carried(rows.data(), size.width(), size.height(), rowBytes,
                         QImage::Format_ARGB32_Premultiplied);
    if (reinterpret_cast<quintptr>(rows.data()) % alignof(quint32) == 0) return carried;
    // Pixels are read as 32-bit words: rows the resource placed out of line
    // are copied into an image of their own.
    QImage aligned(size, QImage::Format_ARGB32_Premultiplied);
    std::memcpy(aligned.bits(), rows.data(), size_t(rows.size()));
    return aligned;
}

} // namespace

QPixmap LoadBitmap(int number, qreal dpr) {
    if (!BitmapExists(number)) return {};
    if (dpr <= 0) dpr = ScreenRatio();
    BitmapCache& cache = Cache();
    const QPair<int, int> key(number, qRound(dpr * 100));
    if (KindOf(number) == Kind::Card) {
        for (qsizetype i = 0; i < cache.faces.size(); ++i)
            if (cache.faces[i].first == key) {
                if (i) cache.faces.move(i, 0);
                return cache.faces.first().second;
            }
        const QPixmap face = QPixmap::fromImage(RenderBitmap(number, dpr));
        cache.faces.prepend({key, face});
        if (cache.faces.size() > CachedFaces) cache.faces.removeLast();
        return face;
    }
    auto it = cache.pictures.find(key);
    if (it == cache.pictures.end()) {
        QImage image = PreDrawn(number, dpr);
        if (image.isNull()) image = RenderBitmap(number, dpr);
        it = cache.pictures.insert(key, QPixmap::fromImage(std::move(image)));
    }
    return *it;
}

void PrepareBitmaps(const QList<int>& numbers, qreal dpr) {
    for (int n : numbers)
        LoadBitmap(n, dpr);
    LoadIconPicture(1);
    HandCursor();
}

namespace {
PictureWords& Words() {
    static PictureWords words;
    return words;
}
} // namespace

void SetPictureWords(const PictureWords& words) {
    if (words == Words()) return;
    Words() = words;
    Cache().pictures.clear();
    Cache().faces.clear();
}

const PictureWords& CurrentPictureWords() {
    return Words();
}

QList<PictureWordPlace> PictureWordPlaces() {
    QList<PictureWordPlace> places;
    for (int n = PictureBetButton; n <= PictureBlackButton + 1; ++n)
        places << ButtonWord(n);
    for (int k = 0; k < 6; ++k)
        places << LevelWord(LargeLevelPicture(k));
    for (int base = 101; base <= 131; base += 10) {
        if (!IsThemeBase(base)) continue;
        places << PaysWord(base) << GambleWord(base) << HoldWord(base + 3) << HoldWord(base + 4);
    }
    return places;
}

int CachedBitmapCount() {
    return int(Cache().pictures.size() + Cache().faces.size());
}

QImage RenderIcon(int number, int pixels) {
    if ((number != 1 && number != 101 && number != 102) || pixels <= 0) return {};
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Drawn on a 32-unit grid; a scale (not a device pixel ratio, which Qt
    // never takes below 1) fits it to any size, 16 px included.
    p.scale(pixels / 32.0, pixels / 32.0);
    if (number == 102)
        PaintHandCursor(p);
    else
        PaintProgramIcon(p);
    p.end();
    return image;
}

QIcon LoadIconPicture(int number) {
    if (number != 1 && number != 101 && number != 102) return {};
    // Seven sizes up to 256 pixels: drawn once for every window that shows
    // it. 1 and 101 are the same picture (the table's and the dialogs').
    static QHash<int, QIcon> icons;
    const int picture = number == 102 ? 102 : 1;
    auto it = icons.find(picture);
    if (it != icons.end()) return *it;
    QIcon icon;
    for (int px : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(RenderIcon(picture, px)));
    icons.insert(picture, icon);
    return icon;
}

QCursor HandCursor(qreal dpr) {
    if (dpr <= 0) dpr = ScreenRatio();
    static QHash<int, QCursor> cursors;
    const int key = qRound(dpr * 100);
    auto it = cursors.find(key);
    if (it != cursors.end()) return *it;
    QImage image = RenderIcon(102, qRound(32 * dpr));
    image.setDevicePixelRatio(dpr);
    // The tip of the pointing finger, (11, 1) of the 32-unit drawing. The
    // window system takes the hot spot in the picture's own pixels, not in
    // units of its device pixel ratio.
    return *cursors.insert(key, QCursor(QPixmap::fromImage(image), qRound(11 * dpr), qRound(dpr)));
}

QString BitmapDescription(int n) {
    switch (KindOf(n)) {
    case Kind::Card:
        if (n == 53) return QStringLiteral("Red joker");
        if (n == 54) return QStringLiteral("Black joker");
        return QStringLiteral("%1 of %2").arg(Ranks[(n - 1) % 13], Suits[(n - 1) / 13]);
    case Kind::Button: {
        QString s = QStringLiteral("%1 button").arg(Buttons[(n - 80) / 2]);
        if (n % 2) s += QStringLiteral(", disabled");
        return s;
    }
    case Kind::Theme:
        switch (n % 10) {
        case 1:
            return QStringLiteral("table");
        case 2:
            return QStringLiteral("winning row bar");
        case 3:
            return QStringLiteral("card back");
        case 4:
            return QStringLiteral("HOLD marker, lit");
        default:
            return QStringLiteral("HOLD marker, dark");
        }
    case Kind::Level:
        return QStringLiteral("credit level %1%2")
            .arg((n - 201) / 2 + 1)
            .arg(n % 2 ? QStringLiteral(", current") : QStringLiteral(" reached"));
    case Kind::Character:
        return QStringLiteral("dealer, %1").arg(Moods[n - 301]);
    case Kind::Title:
        return n == 401 ? QStringLiteral("Quintalor title")
                        : QStringLiteral("Quintalor jackpot title");
    case Kind::Credits:
        if (n <= 407) return QStringLiteral("portrait %1").arg(n - 402);
        if (n == 501) return QStringLiteral("side picture");
        if (n == 502) return QStringLiteral("Quintalor logo");
        return QStringLiteral("Quintalor splash picture");
    case Kind::None:
        break;
    }
    return {};
}
