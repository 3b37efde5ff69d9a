// What the player must be able to read on the pictures: white text on the
// winning-row bar, and a disabled menu link told apart from an enabled one.

#include "controls/clsLinkLabel.h"
#include "controls/clsPicture.h"
#include "controls/mdlControls.h"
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
};

QTEST_MAIN(TestReadability)
#include "test_readability.moc"
