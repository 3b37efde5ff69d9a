#include "resources/mdlPictures.h"

#include "resources/PictureKit.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>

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

const char* const kRanks[] = {"Ace",   "Two",  "Three", "Four", "Five",  "Six", "Seven",
                              "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
const char* const kSuits[] = {"hearts", "diamonds", "clubs", "spades"};
const char* const kButtons[] = {"BET", "DEAL", "RAISE", "TAKE", "HI", "LO", "RED", "BLACK"};
const char* const kMoods[] = {"calm",      "pleased",    "thumb up",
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

QImage RenderBitmap(int number, qreal dpr) {
    const QSize size = BitmapSize(number);
    if (size.isEmpty()) return {};
    if (dpr <= 0) dpr = 1;
    QImage image(QSize(qCeil(size.width() * dpr), qCeil(size.height() * dpr)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(dpr);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
    PaintBitmap(p, number);
    p.end();
    return image;
}

QPixmap LoadBitmap(int number, qreal dpr) {
    if (!BitmapExists(number)) return {};
    if (dpr <= 0) dpr = ScreenRatio();
    // The picture controls ask again on every state change; drawing a table
    // background each time would show.
    static QHash<QPair<int, int>, QPixmap> cache;
    const QPair<int, int> key(number, qRound(dpr * 100));
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.insert(key, QPixmap::fromImage(RenderBitmap(number, dpr)));
    return *it;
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
    QIcon icon;
    for (int px : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(RenderIcon(number, px)));
    return icon;
}

QCursor HandCursor() {
    const qreal dpr = ScreenRatio();
    QImage image = RenderIcon(102, qRound(32 * dpr));
    image.setDevicePixelRatio(dpr);
    // The tip of the pointing finger.
    return QCursor(QPixmap::fromImage(image), 11, 1);
}

QString BitmapDescription(int n) {
    switch (KindOf(n)) {
    case Kind::Card:
        if (n == 53) return QStringLiteral("Red joker");
        if (n == 54) return QStringLiteral("Black joker");
        return QStringLiteral("%1 of %2").arg(kRanks[(n - 1) % 13], kSuits[(n - 1) / 13]);
    case Kind::Button: {
        QString s = QStringLiteral("%1 button").arg(kButtons[(n - 80) / 2]);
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
        return QStringLiteral("dealer, %1").arg(kMoods[n - 301]);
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
