/*
 * Shows one picture stretched over the whole widget. The setters record either a store number or a
 * pixmap, and Stretch turns that source into m_pixmap, which paintEvent draws. No resize handler
 * exists: paintEvent notices that size or pixel ratio no longer match and calls Stretch again.
 * Stretched store pictures go into one list shared by the controls.
 */
#include "controls/clsPicture.h"

#include "resources/mdlPictures.h"

#include <QMouseEvent>
#include <QPainter>

clsPicture::clsPicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    UpdateAccessibleName();
}

void clsPicture::SetPicture(int number) {
    m_number = number;
    m_source = QPixmap();
    m_pixmap = QPixmap();
    if (number) ++m_loads;
    Stretch();
    UpdateAccessibleName();
    update();
}

void clsPicture::SetPixmap(const QPixmap& pixmap) {
    m_number = 0;
    m_source = pixmap;
    ++m_loads;
    Stretch();
    // Comes after Stretch because, without a number, the name depends on whether m_pixmap is null.
    UpdateAccessibleName();
    update();
}

namespace {

// Stretched store pictures, shared by the controls that show the same one at
// the same size (the five card backs): the most recent few, newest first.
struct Stretched {
    int number, width, height, ratio;
    QPixmap pixmap;
};
constexpr int SharedStretches = 12;

QList<Stretched>& StretchCache() {
    static QList<Stretched> cache;
    return cache;
}

} // namespace

void clsPicture::Stretch() {
    const qreal dpr = devicePixelRatioF();
    const QPixmap source = m_number ? LoadBitmap(m_number, dpr) : m_source;
    // Nothing to stretch: a null source clears m_pixmap, and a picture already at the right size
    // and ratio is used as it is, uncached.
    if (source.isNull() || size().isEmpty() ||
        (source.deviceIndependentSize().toSize() == size() &&
         qFuzzyCompare(source.devicePixelRatio(), dpr))) {
        m_pixmap = source;
        return;
    }
    QList<Stretched>& cache = StretchCache();
    // Whole hundredths make the ratio an exact key: 1.25 becomes 125.
    const int ratio = qRound(dpr * 100);
    if (m_number) {
        for (qsizetype i = 0; i < cache.size(); ++i) {
            const Stretched& s = cache[i];
            if (s.number == m_number && s.width == width() && s.height == height() &&
                s.ratio == ratio) {
                // The move shifts the entries, so the pixmap is read from the front and no longer
                // through s.
                cache.move(i, 0);
                m_pixmap = cache.first().pixmap;
                return;
            }
        }
    }
    // The same stretch as drawing the picture into the control's rectangle.
    QPixmap stretched((QSizeF(size()) * dpr).toSize());
    // Set before painting, so the painter works in the control's units: 100x140 at ratio 1.5 is
    // 150x210 pixels, still drawn into 100x140.
    stretched.setDevicePixelRatio(dpr);
    stretched.fill(Qt::transparent);
    QPainter p(&stretched);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect(QPoint(0, 0), size()), source);
    p.end();
    m_pixmap = stretched;
    // A pixmap without a number has no key to be found by, so it is not shared.
    if (m_number) {
        cache.prepend({m_number, width(), height(), ratio, stretched});
        if (cache.size() > SharedStretches) cache.removeLast();
    }
}

void clsPicture::SetTakesMouse(bool takes) {
    setAttribute(Qt::WA_TransparentForMouseEvents, !takes);
}

void clsPicture::SetAccessibleSuffix(const QString& suffix) {
    m_suffix = suffix;
    UpdateAccessibleName();
}

void clsPicture::UpdateAccessibleName() {
    QString name =
        m_number ? BitmapDescription(m_number) : (m_pixmap.isNull() ? tr("empty") : tr("picture"));
    if (!m_suffix.isEmpty()) name += QStringLiteral(", ") + m_suffix;
    setAccessibleName(name);
}

void clsPicture::paintEvent(QPaintEvent*) {
    if (!m_pixmap.isNull() && (m_pixmap.deviceIndependentSize().toSize() != size() ||
                               !qFuzzyCompare(m_pixmap.devicePixelRatio(), devicePixelRatioF())))
        Stretch();
    QPainter p(this);
    if (!m_pixmap.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), m_pixmap);
    }
    if (m_border) {
        p.setPen(QColor(128, 128, 128));
        // The one-pixel outline reaches one past the rectangle's width and height; shrinking it
        // keeps the right and bottom edges visible.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void clsPicture::mousePressEvent(QMouseEvent* e) {
    int button = 0;
    switch (e->button()) {
    case Qt::LeftButton:
        button = 1;
        break;
    case Qt::RightButton:
        button = 2;
        break;
    case Qt::MiddleButton:
        button = 4;
        break;
    default:
        break;
    }
    emit mouseDown(button, e->modifiers());
    e->accept();
}
