/*
 * Builds the widgets the windows share, with one font and one way of colouring. WindowFont
 * combines a family list with a width correction found once per run, while the line and title
 * makers get their colours through SetColours. The Make functions hand each widget to the given
 * parent, which then owns it.
 */
#include "controls/mdlControls.h"

#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace {

QFont BaseFont() {
    QFont f;
    f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")});
    f.setStyleHint(QFont::SansSerif);
    return f;
}

// The layouts are measured for Tahoma; the faces that stand in for it are
// wider and are drawn narrower by this much, so every text keeps its place.
int StandInStretch() {
    static const int stretch = [] {
        // QFontInfo reports the face really matched, not the one asked for. The result is kept in
        // a static, so the application object must exist before the first call.
        const QString face = QFontInfo(BaseFont()).family();
        if (face.startsWith(QLatin1String("Tahoma"))) return 100;
        if (face.startsWith(QLatin1String("Liberation Sans")) || face == QLatin1String("Arial"))
            return 95;
        return 86; // DejaVu Sans and other wide sans faces
    }();
    return stretch;
}

} // namespace

QFont WindowFont(int pixelSize, bool bold, bool underline) {
    QFont f = BaseFont();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setUnderline(underline);
    f.setStretch(StandInStretch());
    return f;
}

QFrame* MakeLine(QWidget* parent, const QRect& place, const QColor& colour) {
    auto* line = new QFrame(parent);
    line->setGeometry(place);
    // A plain QFrame draws no frame of its own, so the background fill is the whole line.
    SetColours(line, colour, colour);
    return line;
}

// Without a valid background, neither the window colour nor the fill flag is touched, so a fill
// set by an earlier call stays.
void SetColours(QWidget* control, const QColor& text, const QColor& background) {
    QPalette p = control->palette();
    p.setColor(QPalette::WindowText, text);
    if (background.isValid()) p.setColor(QPalette::Window, background);
    control->setPalette(p);
    if (background.isValid()) control->setAutoFillBackground(true);
}

QLabel* MakePlainLabel(QWidget* parent, int left, int top) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->move(left, top);
    return label;
}

void SetFittedText(QLabel* label, const QString& text) {
    label->setText(text);
    // Must follow setText, since the size is computed from the current text.
    label->adjustSize();
}

QLabel* MakeTitleLabel(QWidget* parent, const QRect& place) {
    auto* title = new QLabel(parent);
    title->setTextFormat(Qt::PlainText);
    title->setGeometry(place);
    title->setAlignment(Qt::AlignCenter);
    SetColours(title, Qt::white, QColor(128, 128, 128));
    return title;
}

QPushButton* MakeButton(QWidget* parent, const QRect& place, bool isDefault,
                        const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    // In a QDialog, push buttons are auto-default from the start and would take Enter when
    // focused, hence the explicit switch-off for the others.
    if (isDefault)
        button->setDefault(true);
    else
        button->setAutoDefault(false);
    return button;
}
