// The Advisor in the table's face: the theme the table is drawn in, followed
// when the options change it, and its lists shown to whole rows.
#include "advisor/AdvisorStyle.h"
#include "advisor_fixture.h"
#include "resources/Themes.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

using namespace advisor;

namespace {

// The colour the best holds of the deal on the table are written in.
QColor BestHoldColour(AdvisorWindow* advisor) {
    return advisor->lstHolds->topLevelItem(0)->foreground(1).color();
}

QTreeWidget* ListOf(QWidget* parent, int rows) {
    auto* list = new QTreeWidget(parent);
    list->setColumnCount(1);
    list->setUniformRowHeights(true);
    for (int r = 0; r < rows; ++r)
        new QTreeWidgetItem(list, {QString::number(r)});
    return list;
}

} // namespace

class AdvisorStyleTest : public QObject {
    Q_OBJECT
  private slots:
    void oneWindowOfTheGame();
    void followsTheTablesTheme();
    void listsToWholeRows();
    void theCurrentRowStaysInView();
    void askingRoomForEveryRow();
};

// Under a window manager too its own top bar is its only title: no frame of
// the manager's, nothing to maximise, as high as the table beside it.
void AdvisorStyleTest::oneWindowOfTheGame() {
    AdvisorFixture f;
    AdvisorWindow* advisor = f.OpenAdvisor();
    QVERIFY(advisor->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(!advisor->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(advisor->minimumSize(), advisor->maximumSize());
    QCOMPARE(advisor->height(), f.table->height());
    // The pages start where the table's first panels do, below the top bar.
    QVERIFY(advisor->lblWindowTitle->geometry().bottom() < advisor->tabPages->y());
    QVERIFY(advisor->cmdClose->geometry().bottom() < advisor->tabPages->y());
}

void AdvisorStyleTest::followsTheTablesTheme() {
    AdvisorFixture f;
    Theme = Themes[2].base;
    f.table->InitForm();
    AdvisorWindow* advisor = f.OpenAdvisor();
    f.StartHand();
    f.Deal({Hearts(11), Diamonds(11), Clubs(2), Spades(5), Diamonds(9)});
    QCOMPARE(BestHoldColour(advisor), LookOfTheme(Themes[2].base).Strong);
    const QFont face = advisor->lstHolds->font();
    QCOMPARE(face, advisor->font());
    // The options set another theme: the table shows it, and the Advisor too.
    f.Draw();
    Theme = Themes[3].base;
    f.table->InitForm();
    f.StartHand();
    f.Deal({Hearts(11), Diamonds(11), Clubs(2), Spades(5), Diamonds(9)});
    QCOMPARE(BestHoldColour(advisor), LookOfTheme(Themes[3].base).Strong);
    // In the window's face still: the new colours leave the fonts as they were.
    QCOMPARE(advisor->lstHolds->font(), face);
    QCOMPARE(advisor->cmdClose->font(), face);
    QVERIFY(LookOfTheme(Themes[2].base).Strong != LookOfTheme(Themes[3].base).Strong);
    // A theme the pictures do not know looks as the first.
    QCOMPARE(LookOfTheme(7), LookOfTheme(Themes[0].base));
}

void AdvisorStyleTest::listsToWholeRows() {
    QWidget page;
    QTreeWidget* list = ListOf(&page, 40);
    auto* box = new RowBox(&page, list, false);
    page.show();
    const int row = list->sizeHintForRow(0);
    for (int height : {box->HeightFor(5), box->HeightFor(5) + 1, box->HeightFor(6) - 1, 233}) {
        box->resize(200, height);
        QVERIFY2(list->viewport()->height() % row == 0, qPrintable(QString::number(height)));
        QVERIFY(list->height() <= height);
        QVERIFY(list->height() > height - row);
    }
}

void AdvisorStyleTest::theCurrentRowStaysInView() {
    QWidget page;
    QTreeWidget* list = ListOf(&page, 32);
    auto* box = new RowBox(&page, list, false);
    box->resize(200, box->HeightFor(20));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    list->setCurrentItem(list->topLevelItem(18));
    list->scrollToItem(list->topLevelItem(18), QAbstractItemView::PositionAtCenter);
    // A longer text above takes room from the list after it was scrolled.
    box->resize(200, box->HeightFor(5) + 5);
    QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->topLevelItem(18))));
}

void AdvisorStyleTest::askingRoomForEveryRow() {
    QWidget page;
    QTreeWidget* list = ListOf(&page, 3);
    auto* box = new RowBox(&page, list, true);
    const int three = box->sizeHint().height();
    QCOMPARE(three, box->HeightFor(3));
    for (int r = 0; r < 10; ++r)
        new QTreeWidgetItem(list, {QStringLiteral("more")});
    QCOMPARE(box->sizeHint().height(), box->HeightFor(13));
    box->resize(200, box->sizeHint().height());
    page.show();
    QCOMPARE(list->verticalScrollBar()->maximum(), 0);
}

QTEST_MAIN(AdvisorStyleTest)
#include "test_advisor_style.moc"
