#pragma once
// Shared pieces of the drawn artwork: fonts, suit shapes, text with an outline,
// and the painting routine of every picture kind. Each routine paints in the
// picture's own layout pixels; the store scales the painter for the screen.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include "resources/mdlPictures.h"

namespace pictures {

QFont SansFont(qreal pixelSize, bool bold = true, int stretch = QFont::Unstretched);
QFont SerifFont(qreal pixelSize, bool bold = true);

// suit: 1 hearts, 2 diamonds, 3 clubs, 4 spades; the shape fills box.
QPainterPath SuitPath(int suit, const QRectF& box);
QColor SuitColour(int suit);
void DrawSuit(QPainter& p, int suit, QPointF centre, qreal height, bool upsideDown = false,
              const QColor& colour = QColor());
// The box a suit of that height around centre fills, as DrawSuit draws it.
QRectF SuitBox(int suit, QPointF centre, qreal height);
// The title's suits (1..4) on the table picture: centres and height.
QPointF TitleSuitCentre(int suit);
inline constexpr qreal TitleSuitHeight = 10;

// A text with line breaks is set line under line, each aligned by flags.
void DrawOutlinedText(QPainter& p, const QRectF& box, int flags, const QString& text,
                      const QFont& font, const QColor& fill, const QColor& outline,
                      qreal outlineWidth);
// A word fitted to a box: font itself when the word fits on one line, else
// a pixel smaller at a time down to minPixels, on one line or (wrap) broken
// at a blank onto two. fits is false when even minPixels leaves it too wide.
struct FittedWord {
    QString text; // with a line break where it was set on two lines
    QFont font;
    bool fits;
};
FittedWord FitWord(const QString& text, const QRectF& box, const QFont& font, int minPixels,
                   bool wrap = false);
// The smallest face a fitted word may take, in layout pixels.
inline constexpr int SmallestWordPixels = 8;

// The words each picture draws, where and how (PictureWordPlaces).
PictureWordPlace ButtonWord(int number); // 80..95
PictureWordPlace LevelWord(int number);  // 201, 203, ..., 211
PictureWordPlace PaysWord(int base);     // on the table T + 0
PictureWordPlace GambleWord(int base);   // on the table T + 0
PictureWordPlace HoldWord(int number);   // T + 3, T + 4

// A five-pointed star around centre.
QPainterPath StarPath(QPointF centre, qreal outer, qreal inner, int points = 5);
// A raised plate of 5 px corners: fill inside a border, and a white shine of
// shineAlpha just inside the border.
void DrawPlate(QPainter& p, const QRectF& r, const QBrush& fill, const QColor& border,
               int shineAlpha);
// A casino chip seen from above.
void DrawChip(QPainter& p, QPointF centre, qreal radius, const QColor& colour);

// The routines of each kind, one file each.
void PaintCardFace(QPainter& p, int number); // 1..54
void PaintCourtFigure(QPainter& p, const QRectF& frame, int suit, int rank);
void PaintJoker(QPainter& p, bool red);
void PaintButton(QPainter& p, int number);       // 80..95
void PaintThemePicture(QPainter& p, int number); // T+0..T+4
void PaintLevel(QPainter& p, int number);        // 201..212
void PaintCharacter(QPainter& p, int number);    // 301..306
void PaintTitle(QPainter& p, int number);        // 401, 402
void PaintCredits(QPainter& p, int number);      // 403..407, 501..503
void PaintProgramIcon(QPainter& p);              // 32 x 32
void PaintHandCursor(QPainter& p);               // 32 x 32

// The surface a theme's table is drawn on, over 0, 0 to size, with the trim
// round the edge of the borderless table.
void PaintThemeSurface(QPainter& p, int base, const QSizeF& size);

// Theme bases that have pictures.
bool IsThemeBase(int base);

} // namespace pictures
