/*
 * Reports a left press through clicked() at once; QLabel handles other buttons.
 */
#include "resources/clsLinkLabel.h"

#include <QMouseEvent>

void clsLinkLabel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        e->accept();
        emit clicked();
        return;
    }
    QLabel::mousePressEvent(e);
}
