/*
 * Sets up fonts, colours, lines and title labels for the windows. SetColours is the shared step
 * that writes a control's palette, and a widget made here belongs to the parent passed in.
 */
#include "resources/mdlControls.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>

QFont WindowFont(int pixelSize, bool bold, bool underline) {
    QFont f;
    // Qt tries the families in order; the style hint steers the fallback when none is installed.
    f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

QFrame* MakeLine(QWidget* parent, const QRect& place, const QColor& colour) {
    auto* line = new QFrame(parent);
    line->setGeometry(place);
    // The frame has no shape of its own, so its filled background is the line.
    SetColours(line, colour, colour);
    return line;
}

void SetColours(QWidget* control, const QColor& text, const QColor& background) {
    QPalette p = control->palette();
    p.setColor(QPalette::WindowText, text);
    if (background.isValid()) p.setColor(QPalette::Window, background);
    control->setPalette(p);
    // Without this a plain child widget leaves its Window colour unpainted.
    if (background.isValid()) control->setAutoFillBackground(true);
}

QLabel* MakeTitleLabel(QWidget* parent, const QRect& place) {
    auto* title = new QLabel(parent);
    title->setTextFormat(Qt::PlainText);
    title->setGeometry(place);
    title->setAlignment(Qt::AlignCenter);
    SetColours(title, Qt::white, QColor(128, 128, 128));
    return title;
}
