#pragma once
// What every window of the game shares: its face and its separator lines.

#include <QColor>
#include <QFont>
#include <QRect>

class QFrame;
class QLabel;
class QWidget;

// Tahoma where it exists, else a sans face of like width, sized in pixels as
// the layouts are: 11 px is Tahoma 8.25 pt at 96 dpi, 13 px is 9.75 pt.
QFont WindowFont(int pixelSize = 11, bool bold = false, bool underline = false);

// A separator line of one colour at place.
QFrame* MakeLine(QWidget* parent, const QRect& place, const QColor& colour);

// The colour of a control's text; with a valid background, the control is
// filled with it, otherwise it stays transparent.
void SetColours(QWidget* control, const QColor& text, const QColor& background = QColor());

// The title bar of a dialog's page: centred white text on grey.
QLabel* MakeTitleLabel(QWidget* parent, const QRect& place);
