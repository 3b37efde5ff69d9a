// The game's return with the gamble on the Statistics page: the pass's figure
// for the table's mode and MaxRaise, worked out once and kept, a kept file
// that is not the pass's own worked out again, and a window that goes while
// the pass runs. The pass is a fake here: the engine's own takes seconds of
// every core, and its stop is tested with the engine.
#include "advisor_fixture.h"

#include "advisor/AdvisorTexts.h"
#include "advisor/GambledReturn.h"
#include "advisor/Numbers.h"
#include "tests/support/CardNames.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>
#include <chrono>
#include <functional>
#include <sys/stat.h>
#include <thread>

using namespace advisor;
using strategy::PayTable;

using FileChange = std::function<void(QJsonObject&)>;
Q_DECLARE_METATYPE(FileChange)

namespace {

// Figures no two settings share, shaped as the pass's are.
GambledReturns Figures() {
    GambledReturns r;
    r.Draw = 0.9083;
    r.Gambled = {
        {{1.3733, 1.3733, 2.0024, 2.9137, 4.2402}, {0.9574, 0.9574, 0.9922, 1.0238, 1.041}}};
    return r;
}

// In the engine's place: counts its runs and, while held, waits for the test
// or for the stop.
struct FakePass {
    std::atomic<int> runs{0};
    std::atomic<bool> held{false}, stopped{false};
    GambledReturnJob::Computation saved = GambledReturnJob::DefaultComputation();

    FakePass() {
        GambledReturnJob::DefaultComputation() = [this](const PayTable&,
                                                        const std::atomic<bool>& stop) {
            ++runs;
            while (held && !stop)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            stopped = bool(stop);
            return stop ? std::nullopt : std::optional<GambledReturns>(Figures());
        };
    }
    ~FakePass() { GambledReturnJob::DefaultComputation() = saved; }
};

QTreeWidgetItem* GambledRow(AdvisorWindow* a) {
    const auto rows = a->lstStatistics->findItems(AdvisorText("Gambled Return"), Qt::MatchExactly);
    return rows.size() == 1 ? rows[0] : nullptr;
}
QString GambledValue(AdvisorWindow* a) {
    QTreeWidgetItem* row = GambledRow(a);
    return row ? row->text(1) : QStringLiteral("(no row)");
}
// The line under the figure: the settings it is for.
QString GambledSetting(AdvisorWindow* a) {
    QTreeWidgetItem* row = GambledRow(a);
    QTreeWidgetItem* below = row ? a->lstStatistics->itemBelow(row) : nullptr;
    return below ? below->text(0).trimmed() : QString();
}

QString Shown(double share) {
    return Percent(QLocale(), share, 2);
}

// The kept file, written as the job writes it and then changed.
void WriteChanged(const FileChange& change) {
    const QString path = GambledReturnsPath();
    QVERIFY(SaveGambledReturns(path, strategy::MachinePayTable(), Figures()));
    QJsonObject o = QJsonDocument::fromJson(ReadBytes(path)).object();
    change(o);
    WriteBytes(path, QJsonDocument(o).toJson());
}

void SetFigure(QJsonObject& o, const char* mode, int maxRaise, const QJsonValue& v) {
    QJsonArray a = o.value(mode).toArray();
    a[maxRaise - 1] = v;
    o.insert(mode, a);
}

} // namespace

class GambledReturnTest : public QObject {
    Q_OBJECT
  private slots:
    void theRowShowsThePassFigureForTheSettings_data() {
        QTest::addColumn<int>("raiseMode");
        QTest::addColumn<int>("maxRaise");
        QTest::addColumn<double>("figure");
        QTest::addColumn<QString>("setting");
        QTest::newRow("HIGHER/LOWER, 5") << 0 << 5 << 4.2402 << "HIGHER/LOWER, Max Raise 5";
        QTest::newRow("RED/BLACK, 4") << 1 << 4 << 1.0238 << "RED/BLACK, Max Raise 4";
        QTest::newRow("RED/BLACK, 3") << 1 << 3 << 0.9922 << "RED/BLACK, Max Raise 3";
        QTest::newRow("HIGHER/LOWER, 1 plays as 2")
            << 0 << 1 << 1.3733 << "HIGHER/LOWER, Max Raise 1 (plays as 2)";
    }
    void theRowShowsThePassFigureForTheSettings() {
        QFETCH(int, raiseMode);
        QFETCH(int, maxRaise);
        QFETCH(double, figure);
        QFETCH(QString, setting);
        FakePass pass;
        pass.held = true;
        AdvisorFixture f;
        RaiseMode = int16_t(raiseMode);
        MaxRaise = int16_t(maxRaise);
        AdvisorWindow* a = f.OpenAdvisor();
        // Nothing is worked out before the page shows.
        QTest::qWait(20);
        QCOMPARE(pass.runs.load(), 0);
        a->tabPages->setCurrentIndex(2);
        QCOMPARE(GambledValue(a), AdvisorText("Computing"));
        QCOMPARE(GambledSetting(a), setting);
        QTRY_COMPARE(pass.runs.load(), 1);
        // The game goes on meanwhile: the page follows the hands.
        f.WinFlush();
        QCOMPARE(GambledValue(a), AdvisorText("Computing"));
        pass.held = false;
        QTRY_COMPARE(GambledValue(a), Shown(figure));
        QCOMPARE(GambledSetting(a), setting);
        QCOMPARE(LoadGambledReturns(GambledReturnsPath(), strategy::MachinePayTable()), Figures());
        // Shown again, it is known.
        a->tabPages->setCurrentIndex(0);
        a->tabPages->setCurrentIndex(2);
        QTest::qWait(20);
        QCOMPARE(pass.runs.load(), 1);
    }

    // The figures are the pass's own, each mode and MaxRaise in its place,
    // and a pass's figures pass the checks of a kept file. Over a few deals,
    // so that the pass takes no time.
    void theFiguresAreThePassGames() {
        strategy::StrategyEngine engine;
        const strategy::GambledGames games =
            strategy::PlayGambledGame(engine, {{ParseHand("Jh Jd 4c 8s 2c"), 12},
                                               {ParseHand("9h Th Jh Qh 2c"), 4},
                                               {ParseHand("Ah Ad As 4c 9d"), 4}});
        const std::optional<GambledReturns> r = GambledReturnsOf(games);
        QVERIFY(r);
        QCOMPARE(r->Draw, games.DrawReturn.Value());
        for (int mode : {0, 1})
            for (int maxRaise = 1; maxRaise <= 5; ++maxRaise)
                QCOMPARE(r->Of(mode, maxRaise),
                         games.Of(GambleMode(mode), maxRaise).Return.Value());
        QVERIFY(r->Of(1, 5) != r->Of(0, 5) && r->Of(0, 5) != r->Of(0, 4));
        QVERIFY(CouldComeFromPass(*r, engine.Pays()));
        QVERIFY(!GambledReturnsOf(strategy::GambledGames()));
    }

    // Worked out once per machine: a later window, a restart, reads the file.
    void theKeptFiguresAreUsed() {
        FakePass pass;
        AdvisorFixture f;
        f.OpenAdvisor()->tabPages->setCurrentIndex(2);
        QTRY_COMPARE(GambledValue(f.Advisor()), Shown(4.2402));
        f.Restart();
        AdvisorWindow* a = f.OpenAdvisor();
        a->tabPages->setCurrentIndex(2);
        QCOMPARE(GambledValue(a), Shown(4.2402));
        QTest::qWait(20);
        QCOMPARE(pass.runs.load(), 1);
    }

    void aFileNotThePassOwnIsWorkedOutAgain_data() {
        QTest::addColumn<FileChange>("change");
        QTest::addColumn<bool>("kept");
        QTest::newRow("as the pass wrote it") << FileChange([](QJsonObject&) {}) << true;
        // The engine's figures for the machine's table are the pass's own.
        QTest::newRow("the engine's figures") << FileChange([](QJsonObject& o) {
            o.insert("draw", 0.9082767985414928);
            o.insert("higherLower",
                     QJsonArray{1.373258153202783, 1.373258153202783, 2.00238436490629,
                                2.9137471262871903, 4.240161527838123});
            o.insert("redBlack",
                     QJsonArray{0.9573748842295525, 0.9573748842295525, 0.9922144544644683,
                                1.0237796999834494, 1.041022882433046});
        }) << true;
        QTest::newRow("another version of the pass")
            << FileChange([](QJsonObject& o) { o.insert("version", 0); }) << false;
        QTest::newRow("another pay table") << FileChange([](QJsonObject& o) {
            QJsonArray pays = o.value("pays").toArray();
            pays[HandFlush] = pays[HandFlush].toDouble() + 1;
            o.insert("pays", pays);
        }) << false;
        QTest::newRow("not our format")
            << FileChange([](QJsonObject& o) { o.insert("format", "something else"); }) << false;
        QTest::newRow("a gambled return below the draw's")
            << FileChange([](QJsonObject& o) { SetFigure(o, "redBlack", 3, 0.5); }) << false;
        QTest::newRow("more guesses worth less")
            << FileChange([](QJsonObject& o) { SetFigure(o, "higherLower", 5, 2.5); }) << false;
        QTest::newRow("MaxRaise 1 unlike 2")
            << FileChange([](QJsonObject& o) { SetFigure(o, "higherLower", 1, 1.3); }) << false;
        QTest::newRow("above the top pay doubled at every guess")
            << FileChange([](QJsonObject& o) { SetFigure(o, "higherLower", 5, 8001.0); }) << false;
        QTest::newRow("a draw that pays nothing")
            << FileChange([](QJsonObject& o) { o.insert("draw", 0); }) << false;
        QTest::newRow("a figure as text")
            << FileChange([](QJsonObject& o) { SetFigure(o, "redBlack", 5, "1.04"); }) << false;
        QTest::newRow("a figure missing") << FileChange([](QJsonObject& o) {
            QJsonArray a = o.value("redBlack").toArray();
            a.removeLast();
            o.insert("redBlack", a);
        }) << false;
        QTest::newRow("over its bound") << FileChange([](QJsonObject& o) {
            o.insert("padding", QString(5000, QLatin1Char(' ')));
        }) << false;
    }
    void aFileNotThePassOwnIsWorkedOutAgain() {
        QFETCH(FileChange, change);
        QFETCH(bool, kept);
        FakePass pass;
        AdvisorFixture f;
        WriteChanged(change);
        const QByteArray written = ReadBytes(GambledReturnsPath());
        QCOMPARE(LoadGambledReturns(GambledReturnsPath(), strategy::MachinePayTable()).has_value(),
                 kept);
        AdvisorWindow* a = f.OpenAdvisor();
        a->tabPages->setCurrentIndex(2);
        if (kept) {
            QVERIFY(GambledValue(a) != AdvisorText("Computing"));
            QTest::qWait(20);
            QCOMPARE(pass.runs.load(), 0);
            QCOMPARE(ReadBytes(GambledReturnsPath()), written);
            return;
        }
        QTRY_COMPARE(GambledValue(a), Shown(4.2402));
        QCOMPARE(pass.runs.load(), 1);
        QCOMPARE(LoadGambledReturns(GambledReturnsPath(), strategy::MachinePayTable()), Figures());
    }

    // What holds the file's name and is no file is never read, nor followed.
    void aPlaceThatIsNoFileIsWorkedOutAgain_data() {
        QTest::addColumn<QString>("planted");
        QTest::newRow("FIFO") << "FIFO";
        QTest::newRow("link to a kept file") << "link";
    }
    void aPlaceThatIsNoFileIsWorkedOutAgain() {
        QFETCH(QString, planted);
        FakePass pass;
        AdvisorFixture f;
        const QString path = GambledReturnsPath();
        const QString theirs = QFileInfo(path).path() + "/theirs.json";
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        if (planted == "FIFO") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QVERIFY(SaveGambledReturns(theirs, strategy::MachinePayTable(), Figures()));
            QVERIFY(QFile::link(theirs, path));
        }
        AdvisorWindow* a = f.OpenAdvisor();
        a->tabPages->setCurrentIndex(2);
        QTRY_COMPARE(GambledValue(a), Shown(4.2402));
        QCOMPARE(pass.runs.load(), 1);
        QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
    }

    // The Advisor closed, or the whole table gone as at the end of the
    // program, while the pass runs: the pass is stopped and waited for,
    // and nothing of it is kept or shown.
    void goingWhileThePassRuns_data() {
        QTest::addColumn<bool>("tableGoes");
        QTest::newRow("the Advisor closed") << false;
        QTest::newRow("the table gone") << true;
    }
    void goingWhileThePassRuns() {
        QFETCH(bool, tableGoes);
        FakePass pass;
        pass.held = true;
        AdvisorFixture f;
        f.OpenAdvisor()->tabPages->setCurrentIndex(2);
        QTRY_COMPARE(pass.runs.load(), 1);
        if (tableGoes) {
            f.table.reset();
        } else {
            f.link->Toggle();
            QTRY_VERIFY(!f.Advisor());
        }
        QVERIFY(pass.stopped);
        QVERIFY(!QFileInfo::exists(GambledReturnsPath()));
        if (tableGoes) return;
        // Opened again, the pass starts afresh.
        pass.held = false;
        f.OpenAdvisor()->tabPages->setCurrentIndex(2);
        QTRY_COMPARE(GambledValue(f.Advisor()), Shown(4.2402));
        QCOMPARE(pass.runs.load(), 2);
    }
};

QTEST_MAIN(GambledReturnTest)
#include "test_gambled_return.moc"
