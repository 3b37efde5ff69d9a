// Every text of every window fits its place in every shipped language, in
// the face the windows find: run once with the package's faces and once with
// DejaVu alone (QUINTALOR_EXPECT_FACE names the face the run must get).

#include "advisor/AdvisorLink.h"
#include "advisor/AdvisorWindow.h"
#include "controls/mdlControls.h"
#include "language/mdlLanguage.h"
#include "media/frmAboutBox.h"
#include "program/mdlMain.h"
#include "resources/mdlPictures.h"
#include "rules/Currency.h"
#include "rules/mdlCards.h"
#include "rules/mdlGameState.h"
#include "rules/mdlMoney.h"
#include "table/frmVideoPoker.h"
#include "tests/support/CardNumbers.h"
#include "windows_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

namespace {

struct TextBox {
    QString text;
    QRect rect; // in the parent's coordinates
};

// Where the text of a control is drawn, and what does not fit.
std::optional<TextBox> Measure(QWidget* w, QStringList& faults) {
    const QFontMetrics fm(w->font());
    const auto fault = [&](const QString& text, const QString& why) {
        faults << QStringLiteral("\"%1\" %2").arg(text, why);
    };
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QString text = label->text();
        if (text.isEmpty()) return std::nullopt;
        const QRect area = label->contentsRect();
        if (label->wordWrap()) {
            if (label->heightForWidth(area.width()) > label->height())
                fault(text, QStringLiteral("wraps below its label"));
            return TextBox{text, label->geometry()};
        }
        const QSize needed(fm.horizontalAdvance(text), fm.height());
        if (needed.width() > area.width())
            fault(text,
                  QStringLiteral("needs %1 px, has %2").arg(needed.width()).arg(area.width()));
        if (needed.height() > area.height() + 1)
            fault(text,
                  QStringLiteral("is %1 px high in %2").arg(needed.height()).arg(area.height()));
        // Across, the advance of the text; down, its ink, so lines set
        // closer than the face's line height still count as apart.
        QRect drawn = QStyle::alignedRect(Qt::LeftToRight, label->alignment(), needed, area);
        const QRect ink = fm.tightBoundingRect(text);
        drawn.setTop(drawn.top() + fm.ascent() + ink.top());
        drawn.setBottom(drawn.top() + ink.height() - 1);
        return TextBox{text, drawn.translated(label->pos())};
    }
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
        if (check->sizeHint().width() > check->width())
            fault(check->text(), QStringLiteral("needs %1 px, has %2")
                                     .arg(check->sizeHint().width())
                                     .arg(check->width()));
        return TextBox{check->text(), check->geometry()};
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        const int needed = fm.horizontalAdvance(QString(button->text()).remove('&')) + 10;
        if (needed > button->width())
            fault(button->text(),
                  QStringLiteral("needs %1 px, has %2").arg(needed).arg(button->width()));
        return TextBox{button->text(), button->geometry()};
    }
    if (auto* list = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < list->count(); ++i) {
            const int needed = fm.horizontalAdvance(list->itemText(i)) + 26;
            if (needed > list->width())
                fault(list->itemText(i),
                      QStringLiteral("needs %1 px, has %2").arg(needed).arg(list->width()));
        }
        return TextBox{QStringLiteral("[list]"), list->geometry()};
    }
    return std::nullopt;
}

bool IsLine(const QWidget* w) {
    const auto* frame = qobject_cast<const QFrame*>(w);
    return frame && !qobject_cast<const QLabel*>(w) && (w->width() <= 2 || w->height() <= 2);
}

// Each control's text fits it; texts of one parent stay inside it, clear of
// each other by 2 pixels and of the separator lines.
void CheckParent(QWidget* parent, QStringList& faults) {
    std::vector<TextBox> boxes;
    std::vector<QRect> lines;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isHidden() || w->isWindow()) continue;
        if (IsLine(w)) lines.push_back(w->geometry());
        QStringList own;
        if (auto box = Measure(w, own)) boxes.push_back(*box);
        faults << own;
        if (!qobject_cast<QComboBox*>(w)) CheckParent(w, faults);
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
        const TextBox& a = boxes[i];
        if (!parent->rect().contains(a.rect))
            faults << QStringLiteral("\"%1\" leaves its window or page").arg(a.text);
        for (const QRect& line : lines)
            if (a.rect.intersects(line))
                faults << QStringLiteral("\"%1\" crosses a separator line").arg(a.text);
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const TextBox& b = boxes[j];
            if (a.rect.adjusted(-2, 0, 2, 0).intersects(b.rect))
                faults << QStringLiteral("\"%1\" touches \"%2\"").arg(a.text, b.text);
        }
    }
}

// The Advisor's lists on the page shown: rows shown whole, the marked row of
// the holds in view, the statistics without scrolling, and every line of the
// strategy chart whole in its row, wrapped to its column.
void ListsFit(advisor::AdvisorWindow* a, QStringList& faults) {
    for (QTreeWidget* list : {a->lstHolds, a->lstStatistics, a->lstHands, a->lstHistoryHolds}) {
        if (!list->isVisible() || list->topLevelItemCount() == 0) continue;
        const int row = list->sizeHintForRow(0);
        if (list->viewport()->height() % row != 0)
            faults << QStringLiteral("%1 shows a cut row: %2 px for rows of %3")
                          .arg(list->accessibleName())
                          .arg(list->viewport()->height())
                          .arg(row);
    }
    if (a->lstHolds->isVisible())
        for (int r = 0; r < a->lstHolds->topLevelItemCount(); ++r) {
            QTreeWidgetItem* item = a->lstHolds->topLevelItem(r);
            if (item->background(0).style() == Qt::NoBrush) continue;
            if (!a->lstHolds->viewport()->rect().contains(a->lstHolds->visualItemRect(item)))
                faults << QStringLiteral("the marked hold \"%1\" is not whole in view")
                              .arg(item->text(1));
        }
    for (QTreeWidget* list : {a->lstStatistics, a->lstHands})
        if (list->isVisible() && list->verticalScrollBar()->maximum() > 0)
            faults << QStringLiteral("%1 scrolls for %2 of its rows")
                          .arg(list->accessibleName())
                          .arg(list->verticalScrollBar()->maximum());
    QTreeWidget* chart = a->lstChart;
    if (!chart->isVisible()) return;
    if (chart->topLevelItemCount() == 0) faults << QStringLiteral("the chart shows no lines");
    const int margin =
        chart->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, chart) + 1;
    const int width = chart->header()->sectionSize(1) - 2 * margin;
    for (int r = 0; r < chart->topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = chart->topLevelItem(r);
        // The list's face, or the row's own where it has one (the marked line's bold).
        const QFont face = item->data(1, Qt::FontRole).isValid() ? item->font(1) : chart->font();
        const QRect needed = QFontMetrics(face).boundingRect(QRect(0, 0, width, 1 << 20),
                                                             Qt::TextWordWrap, item->text(1));
        const QRect shown = chart->visualItemRect(item);
        if (needed.width() > width || needed.height() > shown.height())
            faults << QStringLiteral("chart line \"%1\" needs %2 x %3 px, has %4 x %5")
                          .arg(item->text(1))
                          .arg(needed.width())
                          .arg(needed.height())
                          .arg(width)
                          .arg(shown.height());
    }
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        const QString expected = qEnvironmentVariable("QUINTALOR_EXPECT_FACE");
        const QString face = QFontInfo(WindowFont()).family();
        qInfo("windows drawn in %s", qPrintable(face));
        if (!expected.isEmpty()) QCOMPARE(face, expected);
    }

    void everyWindowFits_data() {
        QTest::addColumn<QString>("file");
        const QStringList files = QDir(QStringLiteral(QUINTALOR_PROGRAM_DIR "/LANGUAGE/STRINGS"))
                                      .entryList(QDir::Files, QDir::Name);
        QVERIFY(files.size() >= 4);
        for (const QString& f : files)
            QTest::newRow(qPrintable(f)) << f.toLower();
    }
    void everyWindowFits() {
        QFETCH(QString, file);
        WindowsFixture f;
        f.UseLanguage(file);
        QStringList faults;
        for (const auto& w : f.BuildWindows()) {
            // Shown, so the boxes that lay themselves out have done so.
            w.widget->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.widget));
            // Every page of the credits, not only the one scrolling now.
            if (auto* about = qobject_cast<frmAboutBox*>(w.widget))
                for (QWidget* page : about->picCredits)
                    page->show();
            QStringList own;
            CheckParent(w.widget, own);
            w.widget->hide();
            for (const QString& fault : own)
                faults << w.name + ": " + fault;
        }
        QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join("\n")));
    }

    // Every page of the Advisor with what a hand puts there: the holds of a
    // deal, the verdict after the draw, the gamble's advice, the history.
    void advisorPagesFit_data() { everyWindowFits_data(); }
    void advisorPagesFit() {
        QFETCH(QString, file);
        WindowsFixture f;
        f.UseLanguage(file);
        auto table = std::make_unique<frmVideoPoker>();
        advisor::AdvisorLink* link = AttachAdvisor(*table);
        table->InitForm();
        link->Toggle();
        advisor::AdvisorWindow* a = link->Advisor();
        QVERIFY(a);
        QStringList faults;
        const auto check = [&](const QString& when) {
            for (int page = 0; page < a->tabPages->count(); ++page) {
                a->tabPages->setCurrentIndex(page);
                QVERIFY(QTest::qWaitForWindowExposed(a));
                // The lists' columns take their widths, and their rows their
                // heights, as the events run: on a slow machine that takes a
                // while, so a fault counts only when the page has not settled.
                QTest::qWait(10);
                QStringList own;
                // What is left in own after the wait is the page's faults.
                (void)QTest::qWaitFor(
                    [&] {
                        own.clear();
                        CheckParent(a, own);
                        ListsFit(a, own);
                        return own.isEmpty();
                    },
                    2000);
                for (const QString& fault : own)
                    faults << QStringLiteral("%1, page %2: %3").arg(when).arg(page).arg(fault);
            }
        };
        const auto deck = [](std::initializer_list<int> cards) {
            for (int n : cards)
                Rng().scripted.push_back(ValueForCard(n));
        };
        // Every page's name in the tab bar, none behind its scroll buttons.
        QTabBar* tabs = a->tabPages->tabBar();
        if (tabs->sizeHint().width() > a->tabPages->width())
            faults << QStringLiteral("the page names need %1 px, have %2")
                          .arg(tabs->sizeHint().width())
                          .arg(a->tabPages->width());
        check(QStringLiteral("opened"));
        // A pair of jacks with one jack held, at bet 2.
        table->lblNew_Click();
        table->imgBet_MouseDown(1);
        table->imgBet_MouseDown(1);
        deck({Hearts(11), Diamonds(11), Clubs(2), Spades(5), Diamonds(9)});
        table->imgDeal_MouseDown(1);
        table->imgCard_MouseDown(0, 1);
        check(QStringLiteral("dealt"));
        deck({Clubs(3), Clubs(4), Clubs(6), Clubs(7)});
        table->imgDeal_MouseDown(1);
        check(QStringLiteral("drawn"));
        // An even next card with the run deciding, then the last guess.
        table->imgBet_MouseDown(1);
        deck({Hearts(1), Hearts(8), Hearts(9), Hearts(10), Hearts(11)});
        table->imgDeal_MouseDown(1);
        for (int p = 0; p < 5; ++p)
            table->imgCard_MouseDown(p, 1);
        table->imgDeal_MouseDown(1);
        deck({Hearts(7)});
        table->imgRaise_MouseDown(1);
        check(QStringLiteral("gambling"));
        QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join("\n")));
    }

    // The words drawn into the pictures fit their places, no smaller than
    // the smallest face the pictures take, in the face the pictures find.
    void pictureWordsFit_data() { everyWindowFits_data(); }
    void pictureWordsFit() {
        QFETCH(QString, file);
        WindowsFixture f;
        f.UseLanguage(file);
        QStringList faults;
        const QList<PictureWordPlace> places = PictureWordPlaces();
        QVERIFY(places.size() >= 16 + 6 + 4 * 4);
        for (const PictureWordPlace& w : places) {
            const QFontMetricsF fm(w.font);
            const QStringList lines = w.text.split('\n');
            qreal widest = 0;
            for (const QString& line : lines)
                widest = qMax(widest, fm.horizontalAdvance(line));
            const qreal high = fm.height() + (lines.size() - 1) * fm.lineSpacing();
            const QString where = QStringLiteral("%1 \"%2\" at %3 px")
                                      .arg(w.picture)
                                      .arg(w.text)
                                      .arg(w.font.pixelSize());
            if (!w.fits || widest > w.box.width() || lines.size() > 2 ||
                (lines.size() > 1 && high > w.box.height()))
                faults << where + QStringLiteral(" does not fit %1 x %2")
                                      .arg(w.box.width())
                                      .arg(w.box.height());
            if (w.font.pixelSize() < 8) faults << where + " is too small to read";
        }
        // The two arrow buttons side by side read in one size.
        QSet<int> arrowSizes;
        for (const PictureWordPlace& w : places)
            if (w.picture >= PictureHigherButton && w.picture <= PictureLowerButton + 1)
                arrowSizes.insert(w.font.pixelSize());
        if (arrowSizes.size() != 1) faults << "HI and LO are drawn in different sizes";
        QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join("\n")));
    }

    // The table's changing texts at their longest: the lines the message
    // line is given, and counters in the millions.
    void tableTextsAtTheirLongest_data() { everyWindowFits_data(); }
    void tableTextsAtTheirLongest() {
        QFETCH(QString, file);
        WindowsFixture f;
        f.UseLanguage(file);
        auto windows = f.BuildWindows();
        auto* table = qobject_cast<frmVideoPoker*>(windows.front().widget);
        QVERIFY(table);
        Credit = Currency::FromUnits(1234567);
        HandWin = Currency::FromUnits(1234567);
        Bet = 20;
        table->UpdateCreditLabels();

        QStringList lines, hands;
        for (const StringKey& k : StringKeys) {
            if (qstrcmp(k.section, "MESSAGES") == 0) lines << Txt(k.section, k.key);
            if (qstrcmp(k.section, "SCORE TABLE") == 0) hands << Txt(k.section, k.key);
        }
        for (const QString& hand : hands)
            lines << Txt("MESSAGES", "Current Hand") + " " + hand + "!";
        for (const char* outcome : {"Higher", "Lower", "Red", "Black"}) {
            lines << Txt("MESSAGES", outcome) + " " + Txt("MESSAGES", "You Lose") + " " +
                         Txt("MESSAGES", "No Credit");
            lines << Txt("MESSAGES", outcome) + " $ 1,234,567 $!";
        }
        lines << Txt("MESSAGES", "You Lose") + " " + Txt("MESSAGES", "Place Bet");
        lines << Txt("MESSAGES", "You Win").toUpper();

        QStringList faults;
        for (const QString& line : lines) {
            table->lblInfo->setText(line);
            CheckParent(table, faults);
        }
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join("\n")));
    }

    // The counters up to the largest credit the table takes, with the
    // largest win of a hand (the top hand at the top bet, doubled at every
    // step of the gamble) beside it.
    void countersUpToThePlayableBound_data() {
        QTest::addColumn<qint64>("credit");
        QTest::newRow("twelve digits") << qint64(999'999'999'980);
        QTest::newRow("the bound") << qint64(MaxPlayableCredit.Raw() / Currency::Scale);
        QTest::newRow("the bound and a win")
            << qint64(MaxPlayableCredit.Raw() / Currency::Scale + 320'000);
        QTest::newRow("back to a small credit") << qint64(50);
    }
    void countersUpToThePlayableBound() {
        QFETCH(qint64, credit);
        WindowsFixture f;
        f.UseLanguage(QStringLiteral("english.lng"));
        auto windows = f.BuildWindows();
        auto* table = qobject_cast<frmVideoPoker*>(windows.front().widget);
        QVERIFY(table);
        Credit = MaxPlayableCredit;
        table->UpdateCreditLabels();
        Credit = Currency::FromUnits(credit);
        HandWin = Currency::FromUnits(20 * 500 * 32);
        Bet = 20;
        table->UpdateCreditLabels();
        QStringList faults;
        CheckParent(table, faults);
        QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join("\n")));
        // Shrunk only as far as it must be: a short count keeps the face.
        if (credit < 1'000'000) QCOMPARE(table->lblCredit->font(), table->lblInfoCredit->font());
    }
};

QTEST_MAIN(TestTextFit)
#include "test_textfit.moc"
