/*
 * Paints a layer over the five cards that lets mouse events through. ShowMarks stores the mask and
 * texts and asks for a repaint, and paintEvent builds the picture from them and from the cards'
 * current geometry. ClearMarks hides the layer until the next ShowMarks.
 */
#include "advisor/BestHoldMarks.h"

#include "controls/mdlControls.h"

#include <QPainter>
#include <QPainterPath>

namespace advisor {

namespace {
const QColor Gold(255, 196, 0), DarkGreen(0, 70, 35), WarningRed(176, 24, 24);
}

BestHoldMarks::BestHoldMarks(QWidget* table, const std::array<QWidget*, 5>& cards)
    : QWidget(table), m_cards(cards) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    QRect area;
    for (QWidget* c : m_cards)
        area = area.united(c->geometry());
    // Leaves room for the frame's pen and, on top, for the tag, which starts 8 pixels above its
    // card; painting outside is clipped. The area is taken once, so the cards must already be in
    // place.
    setGeometry(area.adjusted(-3, -10, 3, 3));
    hide();
}

void BestHoldMarks::ShowMarks(unsigned mask, const QString& tag, const QString& warning) {
    // Only five bits count: 5 (binary 00101) marks positions 1 and 3.
    m_mask = mask & 31u;
    m_tag = tag;
    m_warning = warning;
    raise();
    show();
    // show alone does not repaint a layer that is already visible.
    update();
}

void BestHoldMarks::ClearMarks() {
    m_mask = 0;
    m_warning.clear();
    hide();
}

void BestHoldMarks::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont tagFont = WindowFont(11, true);
    p.setFont(tagFont);
    for (int pos = 0; pos < 5; ++pos) {
        if (!((m_mask >> pos) & 1u)) continue;
        // Takes card geometry as table coordinates and subtracts the layer's origin; this-> is
        // needed because the loop variable hides pos().
        const QRect card = m_cards[pos]->geometry().translated(-this->pos());
        p.setPen(QPen(Gold, 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
        const int w = QFontMetrics(tagFont).horizontalAdvance(m_tag) + 18;
        const QRectF pill(card.center().x() - w / 2.0, card.top() - 8, w, 16);
        p.setPen(QPen(Gold, 1.5));
        p.setBrush(DarkGreen);
        p.drawRoundedRect(pill, 8, 8);
        p.setPen(Gold);
        p.drawText(pill, Qt::AlignCenter, QStringLiteral("\u2605 ") + m_tag);
    }
    if (m_warning.isEmpty()) return;
    const QRectF banner(QRectF(rect()).adjusted(36, 0, -36, 0).left(), height() / 2.0 - 34,
                        width() - 72, 68);
    QColor fill = WarningRed;
    fill.setAlpha(235);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(fill);
    p.drawRoundedRect(banner, 10, 10);
    p.setFont(WindowFont(13, true));
    p.setPen(Qt::white);
    p.drawText(banner.adjusted(14, 6, -14, -6), Qt::AlignCenter | Qt::TextWordWrap, m_warning);
}

} // namespace advisor
