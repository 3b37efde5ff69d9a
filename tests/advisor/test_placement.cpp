// Where the Advisor opens: clear of the table on every screen with room for
// both, beside it where it can be, the table moved only when it must.
#include "advisor/Placement.h"

#include <QtTest>

namespace {

const QSize Table(663, 478);
const QSize Bare(372, 478);        // the Advisor without a window manager
const QSize Framed(372, 478 + 30); // with a manager's title bar above it

} // namespace

class PlacementTest : public QObject {
    Q_OBJECT
  private slots:
    void clearOfTheTable_data();
    void clearOfTheTable();
    void tooSmallForBothCoversTheLeast();
};

void PlacementTest::clearOfTheTable_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("tableAt");
    QTest::addColumn<QSize>("advisor");
    QTest::addColumn<bool>("tableMoves");
    QTest::addColumn<bool>("beside");
    // Logical pixels: 1920x1080 at 150 % and 2560x1440 at 200 % are 1280x720.
    const struct {
        const char* name;
        QRect screen;
    } screens[] = {
        {"1280x1024", {0, 0, 1280, 1024}},
        {"1366x768", {0, 0, 1366, 768}},
        {"1366x768 under a top panel", {0, 27, 1366, 741}},
        {"1920x1080 at 150 %", {0, 0, 1280, 720}},
        {"2560x1440 at 200 %", {0, 0, 1280, 720}},
        {"a second screen to the right, 1280x720", {1920, 0, 1280, 720}},
        {"1920x1200", {0, 0, 1920, 1200}},
    };
    for (const auto& s : screens) {
        const QPoint centred = s.screen.center() - QPoint(Table.width() / 2, Table.height() / 2);
        const bool roomRight =
            centred.x() + Table.width() + 8 + Bare.width() <= s.screen.right() + 1;
        for (const QSize& advisor : {Bare, Framed}) {
            const bool framed = advisor == Framed;
            const bool fitsTall =
                advisor.height() <= s.screen.height() - (centred.y() - s.screen.top());
            QTest::addRow("%s, table centred%s", s.name, framed ? ", framed" : "")
                << s.screen << centred << advisor << !(roomRight && fitsTall) << true;
            QTest::addRow("%s, table at the left edge%s", s.name, framed ? ", framed" : "")
                << s.screen << QPoint(s.screen.left(), s.screen.top()) << advisor << false << true;
            QTest::addRow("%s, table at the right edge%s", s.name, framed ? ", framed" : "")
                << s.screen << QPoint(s.screen.right() + 1 - Table.width(), s.screen.top())
                << advisor << false << true;
        }
    }
    // Too narrow for a row of both, tall enough for a column.
    QTest::newRow("portrait 1024x1280, room below")
        << QRect(0, 0, 1024, 1280) << QPoint(180, 100) << Bare << false << false;
    QTest::newRow("portrait 1024x1280, room above")
        << QRect(0, 0, 1024, 1280) << QPoint(180, 1280 - 478) << Bare << false << false;
    QTest::newRow("portrait 1024x1280, table in the middle")
        << QRect(0, 0, 1024, 1280) << QPoint(180, 400) << Bare << true << false;
}

void PlacementTest::clearOfTheTable() {
    QFETCH(QRect, screen);
    QFETCH(QPoint, tableAt);
    QFETCH(QSize, advisor);
    QFETCH(bool, tableMoves);
    QFETCH(bool, beside);
    const QRect table(tableAt, Table);
    QVERIFY(screen.contains(table));
    const advisor::Placement p = advisor::PlaceAdvisor(table, advisor, screen, 8);
    const QRect movedTable(p.table, Table), placed(p.advisor, advisor);
    QVERIFY2(!placed.intersects(movedTable), "the Advisor covers the table");
    QVERIFY2(screen.contains(placed), "the Advisor leaves the screen");
    QVERIFY2(screen.contains(movedTable), "the table leaves the screen");
    QCOMPARE(p.table != table.topLeft(), tableMoves);
    QCOMPARE(p.beside, beside);
    if (beside) {
        QCOMPARE(p.advisor.y(), p.table.y());
        const int gap = placed.left() > movedTable.right() ? placed.left() - movedTable.right() - 1
                                                           : movedTable.left() - placed.right() - 1;
        QCOMPARE(gap, 8);
    }
}

// 1024x768: neither a row nor a column of both fits. The table stays and
// the Advisor goes where it hides the least of it.
void PlacementTest::tooSmallForBothCoversTheLeast() {
    const QRect screen(0, 0, 1024, 768);
    const QRect table(QPoint(0, 100), Table);
    const advisor::Placement p = advisor::PlaceAdvisor(table, Bare, screen, 8);
    QCOMPARE(p.table, table.topLeft());
    const QRect placed(p.advisor, Bare);
    QVERIFY(screen.contains(placed));
    QCOMPARE(placed.intersected(table).width(), 663 + 372 - 1024);
}

QTEST_GUILESS_MAIN(PlacementTest)
#include "test_placement.moc"
