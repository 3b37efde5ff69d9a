// The Advisor opened on a 1366x768 laptop screen: clear of the table, the
// table moved so that both fit, and following the table when it is dragged.
#include "advisor_fixture.h"

#include <QScreen>
#include <QtTest>

using namespace advisor;

class AdvisorWindowPlaceTest : public QObject {
    Q_OBJECT
  private slots:
    void opensClearOfTheTableAndFollowsIt();
};

void AdvisorWindowPlaceTest::opensClearOfTheTableAndFollowsIt() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(screen.size(), QSize(1366, 768));
    AdvisorFixture f;
    f.table->show();
    // Centred, the table leaves too little room on either side.
    f.table->move(screen.center() - QPoint(f.table->width() / 2, f.table->height() / 2));
    const QRect before = f.table->frameGeometry();
    AdvisorWindow* advisor = f.OpenAdvisor();
    QVERIFY(QTest::qWaitForWindowExposed(advisor));
    QCoreApplication::processEvents();
    const QRect table = f.table->frameGeometry(), placed = advisor->frameGeometry();
    QVERIFY2(!placed.intersects(table), "the Advisor covers the table");
    QVERIFY(screen.contains(placed));
    QVERIFY(screen.contains(table));
    QVERIFY(table.topLeft() != before.topLeft());
    QCOMPARE(placed.top(), table.top());

    // Dragged, the table takes the Advisor along.
    f.table->move(table.topLeft() - QPoint(20, 30));
    QCoreApplication::processEvents();
    QCOMPARE(advisor->frameGeometry().topLeft(), placed.topLeft() - QPoint(20, 30));
}

// The screen of a 1366x768 laptop, whatever the offscreen platform's default.
int main(int argc, char** argv) {
    QByteArray platform = "offscreen:configfile=" QUINTALOR_TEST_DATA_DIR "/laptop-screen.json";
    std::vector<char*> args(argv, argv + argc);
    char flag[] = "-platform";
    args.push_back(flag);
    args.push_back(platform.data());
    int count = int(args.size());
    QApplication app(count, args.data());
    AdvisorWindowPlaceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_advisor_window_place.moc"
