// The chart library comes with the Advisor's Charts page, in a plugin beside
// the program: the other pages never map it, and without the plugin the page
// says so instead of drawing.
#include "advisor_fixture.h"

#include "advisor/AdvisorTexts.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QtTest>

using namespace advisor;

namespace {

bool ChartsMapped() {
    return LibraryMapped("libQt6Charts") || LibraryMapped("libQt6OpenGL");
}

} // namespace

class AdvisorChartsPluginTest : public QObject {
    Q_OBJECT
  private slots:
    // First: once loaded, the plugin stays for the rest of the process.
    void withoutThePluginThePageSaysSo();
    void chartsLoadWithTheirPage();
};

void AdvisorChartsPluginTest::withoutThePluginThePageSaysSo() {
    AdvisorFixture f;
    AdvisorWindow* advisor = f.OpenAdvisor();
    advisor->tabPages->setCurrentIndex(3);
    QVERIFY(advisor->lblNoCharts);
    QCOMPARE(advisor->lblNoCharts->text(), AdvisorText("No Charts"));
    QVERIFY(!advisor->lblNoCharts->text().isEmpty());
    QVERIFY(!advisor->chtReturn && !advisor->chtHands);
    // A hand played on the page leaves it as it is.
    f.StartHand();
    f.Deal({Spades(2), Spades(9), Clubs(4), Hearts(13), Diamonds(6)});
    f.Draw({Clubs(3), Diamonds(5), Hearts(8), Spades(10), Clubs(12)});
    QCOMPARE(advisor->Statistics().Hands, int64_t(1));
    QVERIFY(!advisor->chtReturn);
    QVERIFY(!ChartsMapped());
}

void AdvisorChartsPluginTest::chartsLoadWithTheirPage() {
    AdvisorFixture f;
    const QString name = QStringLiteral("quintalor-charts.so");
    QVERIFY(QFile::copy(QStringLiteral(QUINTALOR_PROGRAM_DIR "/") + name, f.folder.filePath(name)));
    QVERIFY(!ChartsMapped());
    AdvisorWindow* advisor = f.OpenAdvisor();
    for (int page : {1, 2, 0}) {
        advisor->tabPages->setCurrentIndex(page);
        f.StartHand();
        f.Deal({Spades(2), Spades(9), Clubs(4), Hearts(13), Diamonds(6)});
        f.Draw({Clubs(3), Diamonds(5), Hearts(8), Spades(10), Clubs(12)});
    }
    QCOMPARE(advisor->Statistics().Hands, int64_t(3));
    QVERIFY(!ChartsMapped());
    QVERIFY(!advisor->chtReturn);

    advisor->tabPages->setCurrentIndex(3);
    QVERIFY(ChartsMapped());
    QVERIFY(advisor->chtReturn && advisor->chtHands);
    QVERIFY(!advisor->lblNoCharts);
    QCOMPARE(advisor->chtReturn->accessibleName(), AdvisorText("Return"));
    QCOMPARE(advisor->chtHands->accessibleName(), AdvisorText("Hands"));
}

QTEST_MAIN(AdvisorChartsPluginTest)
#include "test_advisor_charts_plugin.moc"
