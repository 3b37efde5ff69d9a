#pragma once
// The picture store: every bitmap and icon of the program, drawn in code by
// kind and number and cached per device pixel ratio.

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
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
QCursor HandCursor();

// The drawing itself, without the cache: a bitmap at a device pixel ratio, an
// icon at a pixel size (the artwork tool and the packaging use these).
QImage RenderBitmap(int number, qreal dpr);
QImage RenderIcon(int number, int pixels);

// What a screen reader says of a bitmap: "Ace of spades", "card back",
// "BET button", ... Empty for 0 (nothing shown).
QString BitmapDescription(int number);
