#pragma once
// The picture store: every bitmap and icon of the program, drawn in code by
// kind and number and cached per device pixel ratio.

#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

// Bitmaps: cards 1..54, buttons 80..95, themes 101..105, 111..115, 121..125,
// 131..135, levels 201..212, characters 301..306, titles 401/402, credits
// portraits 403..407, side picture 501, logo 502, splash 503.
bool BitmapExists(int number);
QSize BitmapSize(int number); // in layout pixels; empty when it does not exist
// dpr 0: the primary screen's device pixel ratio. A null pixmap when it does not exist.
QPixmap LoadBitmap(int number, qreal dpr = 0);
// Draws the bitmaps given, the program's icon and the hand pointer into the
// cache ahead of need (the start-up does it while the splash screen waits).
void PrepareBitmaps(const QList<int>& numbers, qreal dpr = 0);
// How many bitmaps the cache holds now.
int CachedBitmapCount();

// Icons 1 and 101 (the program's icon) and 102 (the pointing hand).
QIcon LoadIconPicture(int number);
// The pointing hand at a device pixel ratio (0: the screen's), its hot spot
// on the finger tip.
QCursor HandCursor(qreal dpr = 0);

// The drawing itself, without the cache: a bitmap at a device pixel ratio, an
// icon at a pixel size (the artwork tool and the packaging use these).
QImage RenderBitmap(int number, qreal dpr);
QImage RenderIcon(int number, int pixels);

// The surface of a theme's table (felt, wood, brick, by its base number) at a
// size of the caller's, with the table's trim round its edge: the ground of a
// window that stands beside the table in the table's face. Not cached.
QImage RenderThemeSurface(int base, const QSize& size, qreal dpr);

// The words drawn into the pictures: the pay table's heading, the label of
// the gamble's buttons, the large level pictures ("%1" the level, 1 to 6),
// the eight buttons and the HOLD marker. English unless told otherwise.
struct PictureWords {
    QString pays = QStringLiteral("PAYS");
    QString gamble = QStringLiteral("DOUBLE");
    QString level = QStringLiteral("LEVEL %1");
    QString bet = QStringLiteral("BET");
    QString deal = QStringLiteral("DEAL");
    QString raise = QStringLiteral("RAISE");
    QString take = QStringLiteral("TAKE");
    QString higher = QStringLiteral("HI");
    QString lower = QStringLiteral("LO");
    QString red = QStringLiteral("RED");
    QString black = QStringLiteral("BLACK");
    QString hold = QStringLiteral("HOLD");
    bool operator==(const PictureWords&) const = default;
};
// New words drop every cached bitmap, so the next load draws them.
void SetPictureWords(const PictureWords& words);
const PictureWords& CurrentPictureWords();

// A word as a picture draws it: the text, the box it must fit and the face
// and flags it is drawn with (shrunk, or set on two lines, where the box
// holds the word no other way). fits is false when even that leaves it
// wider or taller than its box.
struct PictureWordPlace {
    int picture;
    QString text;
    QRectF box;
    QFont font;
    int flags;
    bool fits;
};
// Every word of the current words in every picture that draws one.
QList<PictureWordPlace> PictureWordPlaces();

// What a screen reader says of a bitmap: "Ace of spades", "card back",
// "BET button", ... Empty for 0 (nothing shown).
QString BitmapDescription(int number);

// The bitmaps the game table asks for by name. A picture button shows its
// number while enabled and the next number while disabled.
enum : int {
    PictureBetButton = 80,
    PictureDealButton = 82,
    PictureRaiseButton = 84,
    PictureTakeButton = 86,
    PictureHigherButton = 88,
    PictureLowerButton = 90,
    PictureRedButton = 92,
    PictureBlackButton = 94,
};
// The dealer's moods.
enum : int {
    DealerCalm = 301,      // nothing to pay yet; a raise begins
    DealerPleased = 302,   // the dealt cards pay
    DealerThumbUp = 303,   // a win
    DealerShrug = 304,     // a loss with credit left
    DealerDespair = 305,   // the game is lost
    DealerCelebrate = 306, // a win with the credit at the top level
};
// The title of a table waiting for coins, and its jackpot version.
enum : int { TitleInsertCoin = 401, TitleJackpot = 402 };
// The pictures of credit level k (0..5): the small one of the block, the large one.
constexpr int SmallLevelPicture(int k) {
    return 202 + 2 * k;
}
constexpr int LargeLevelPicture(int k) {
    return 201 + 2 * k;
}
