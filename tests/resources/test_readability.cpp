// What the player must be able to read on the pictures: white text on the
// winning-row bar, and a disabled menu link told apart from an enabled one.

#include "controls/clsLinkLabel.h"
#include "controls/clsPicture.h"
#include "controls/mdlControls.h"
#include "resources/PictureKit.h"
#include "resources/Themes.h"
#include "resources/mdlPictures.h"

#include <QPainter>
#include <QtTest>

#include <cmath>

namespace {

// WCAG relative luminance of an sRGB colour.
double Luminance(QRgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class TestReadability : public QObject {
    Q_OBJECT
  private slots:
    void winningRowReadsWhite_data() {
        QTest::addColumn<int>("base");
        for (const ThemeInfo& theme : Themes)
            QTest::newRow(qPrintable(QString::number(theme.base))) << int(theme.base);
    }
    // The bar lies over the pay table at each row; the row's labels, white
    // while it is marked, run from 4 pixels into the bar to 4 before its end.
    void winningRowReadsWhite() {
        QFETCH(int, base);
        QImage table = RenderBitmap(base, 1).convertToFormat(QImage::Format_RGB32);
        const QImage bar = RenderBitmap(base + 1, 1);
        double worst = 1e9;
        for (int row = 0; row < 8; ++row) {
            QImage scene = table.copy();
            const QPoint at(20, 68 + 16 * row);
            QPainter(&scene).drawImage(at, bar);
            for (int y = 1; y < 15; ++y)
                for (int x = 4; x < 204; ++x)
                    worst = std::min(
                        worst, Contrast(qRgb(255, 255, 255), scene.pixel(at.x() + x, at.y() + y)));
        }
        qInfo("theme %d: white on the bar, worst pixel %.2f : 1", base, worst);
        QVERIFY2(worst >= 4.5, qPrintable(QString::number(worst)));
    }

    void disabledLinkLooksDisabled_data() { winningRowReadsWhite_data(); }
    // A menu link on the theme's own menu column, as the table shows Save.
    void disabledLinkLooksDisabled() {
        QFETCH(int, base);
        QWidget table;
        table.setFixedSize(663, 478);
        auto* background = new clsPicture(&table);
        background->setGeometry(table.rect());
        background->SetPicture(base);
        auto* link = new clsLinkLabel(&table);
        link->setFont(WindowFont(11, true, true));
        link->setGeometry(596, 64, 57, 13);
        link->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SetColours(link, Qt::black);
        link->setText(QStringLiteral("Save"));

        // The darkest pixel of the link is its text.
        const auto textContrast = [&] {
            const QImage shot = table.grab(link->geometry()).toImage();
            const QImage panel = table.grab(link->geometry().translated(0, -16)).toImage();
            QRgb darkest = qRgb(255, 255, 255);
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    if (Luminance(shot.pixel(x, y)) < Luminance(darkest))
                        darkest = shot.pixel(x, y);
            return Contrast(darkest, panel.pixel(2, panel.height() / 2));
        };
        const double enabled = textContrast();
        link->setEnabled(false);
        const double disabled = textContrast();
        qInfo("theme %d: link text %.2f : 1 enabled, %.2f : 1 disabled", base, enabled, disabled);
        QVERIFY2(enabled >= 7, qPrintable(QString::number(enabled)));
        // Dimmed well below the enabled text, yet still legible.
        QVERIFY2(disabled <= enabled / 2 && disabled >= 1.8, qPrintable(QString::number(disabled)));

        // A colour set again while disabled keeps the dimmed look.
        SetColours(link, Qt::black);
        QCOMPARE(textContrast(), disabled);
        link->setEnabled(true);
        QCOMPARE(textContrast(), enabled);
    }

    void titleSuitsStandOut_data() {
        QTest::addColumn<int>("base");
        QTest::addColumn<qreal>("dpr");
        for (const ThemeInfo& theme : Themes)
            for (qreal dpr : {1.0, 2.0})
                QTest::newRow(qPrintable(QStringLiteral("%1 at %2").arg(theme.base).arg(dpr)))
                    << int(theme.base) << dpr;
    }
    // Each suit beside the title against every pixel just around its shape:
    // the suit's colour is that of the pixels its shape covers whole.
    void titleSuitsStandOut() {
        QFETCH(int, base);
        QFETCH(qreal, dpr);
        const QImage table = RenderBitmap(base, dpr).convertToFormat(QImage::Format_RGB32);
        for (int suit = 1; suit <= 4; ++suit) {
            QImage shape(table.size(), QImage::Format_ARGB32_Premultiplied);
            shape.fill(Qt::transparent);
            {
                QPainter p(&shape);
                p.setRenderHint(QPainter::Antialiasing);
                p.scale(dpr, dpr);
                p.fillPath(pictures::SuitPath(
                               suit, pictures::SuitBox(suit, pictures::TitleSuitCentre(suit),
                                                       pictures::TitleSuitHeight)),
                           Qt::black);
            }
            const QRect around =
                pictures::SuitBox(suit, pictures::TitleSuitCentre(suit), pictures::TitleSuitHeight)
                    .adjusted(-2, -2, 2, 2)
                    .toAlignedRect();
            const QRect area(around.topLeft() * dpr, around.size() * dpr);
            const auto covered = [&](int x, int y) { return qAlpha(shape.pixel(x, y)); };
            double r = 0, g = 0, b = 0;
            int whole = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (covered(x, y) == 255) {
                        const QRgb c = table.pixel(x, y);
                        r += qRed(c), g += qGreen(c), b += qBlue(c), ++whole;
                    }
            QVERIFY(whole > 0);
            const QRgb colour = qRgb(qRound(r / whole), qRound(g / whole), qRound(b / whole));
            // The ring: untouched pixels next to the pixels the shape covers
            // for the most part.
            const int reach = qCeil(dpr);
            double worst = 1e9;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (covered(x, y) != 0) continue;
                    bool next = false;
                    for (int dy = -reach; dy <= reach && !next; ++dy)
                        for (int dx = -reach; dx <= reach && !next; ++dx)
                            next = covered(x + dx, y + dy) >= 128;
                    if (next) worst = std::min(worst, Contrast(colour, table.pixel(x, y)));
                }
            qInfo("theme %d at %.1f: suit %d, worst pixel around it %.2f : 1", base, dpr, suit,
                  worst);
            QVERIFY2(worst >= 3, qPrintable(QStringLiteral("suit %1: %2").arg(suit).arg(worst)));
        }
    }
};

QTEST_MAIN(TestReadability)
#include "test_readability.moc"
