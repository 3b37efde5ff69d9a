#include "controls/clsLinkLabel.h"

#include <QEvent>
#include <QMouseEvent>

namespace {

// Greyed, but still readable on the light menu panels and on the dark ones.
QColor DisabledText(const QColor& text) {
    return text.lightness() < 128 ? QColor(140, 140, 140) : QColor(120, 120, 120);
}

} // namespace

clsLinkLabel::clsLinkLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    KeepDisabledLook();
}

void clsLinkLabel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        e->accept();
        emit clicked();
        return;
    }
    QLabel::mousePressEvent(e);
}

void clsLinkLabel::changeEvent(QEvent* e) {
    // The windows set one text colour for every state; the disabled state
    // gets its own again whenever that happens.
    if (e->type() == QEvent::PaletteChange) KeepDisabledLook();
    QLabel::changeEvent(e);
}

void clsLinkLabel::KeepDisabledLook() {
    const QColor text = palette().color(QPalette::Active, QPalette::WindowText);
    const QColor wanted = DisabledText(text);
    if (palette().color(QPalette::Disabled, QPalette::WindowText) == wanted) return;
    QPalette p = palette();
    p.setColor(QPalette::Disabled, QPalette::WindowText, wanted);
    setPalette(p);
}
