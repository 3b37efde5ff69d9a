#pragma once
// What every window of the game shares: its face and its separator lines.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// Tahoma where it exists, else a sans face of like width, sized in pixels as
// the layouts are: 11 px is Tahoma 8.25 pt at 96 dpi, 13 px is 9.75 pt.
QFont WindowFont(int pixelSize = 11, bool bold = false, bool underline = false);

// A separator line of one colour at place.
QFrame* MakeLine(QWidget* parent, const QRect& place, const QColor& colour);

// The colour of a control's text; with a valid background, the control is
// filled with it, otherwise it stays transparent.
void SetColours(QWidget* control, const QColor& text, const QColor& background = QColor());

// A label at left, top that shows its text as it stands, never as markup:
// the texts come from language files and players.
QLabel* MakePlainLabel(QWidget* parent, int left, int top);

// Sets a label's text and sizes the label to fit it.
void SetFittedText(QLabel* label, const QString& text);

// The title bar of a dialog's page: centred white text on grey.
QLabel* MakeTitleLabel(QWidget* parent, const QRect& place);

// A dialog's push button at place. The default button takes Enter; any other
// never takes it for itself, even while it has the focus.
QPushButton* MakeButton(QWidget* parent, const QRect& place, bool isDefault,
                        const QString& caption = QString());
