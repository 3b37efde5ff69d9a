// The Advisor's statistics file as outside input: numbers play cannot
// produce are refused, anything at its place that is no file of ours is set
// aside whole by a rename, a link there is never read nor written through,
// and what cannot be kept or saved is told once.
#include "advisor_fixture.h"

#include "advisor/AdvisorTexts.h"
#include "rules/mdlHands.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace advisor;

Q_DECLARE_METATYPE(std::function<void(AdvisorStatistics&)>)

namespace {

using Change = std::function<void(AdvisorStatistics&)>;

// Chances of the final hands for one hold, adding up to one as the
// engine's counts over a deck do.
std::array<double, HandCategoryCount> Chances() {
    std::array<double, HandCategoryCount> chances{};
    const double deck = 1533939;
    chances[HandNone] = 1 - (45 + 1000 + 3000 + 7000 + 50000) / deck;
    chances[HandTwoPair] = 50000 / deck;
    chances[HandThreeOfAKind] = 7000 / deck;
    chances[HandStraight] = 3000 / deck;
    chances[HandFlush] = 1000 / deck;
    chances[HandFourOfAKind] = 45 / deck;
    return chances;
}

// Hands as the window records them: bets up to 20, every fifth a flush.
AdvisorStatistics Played(int hands) {
    AdvisorStatistics s;
    for (int n = 1; n <= hands; ++n) {
        const int bet = 1 + n % 20;
        const bool flush = n % 5 == 0;
        s.RecordHand(bet, flush ? HandFlush : HandNone, flush ? 7 * bet : 0, 0.4 * bet, 0.5 * bet,
                     n % 3 == 0 ? MistakeOther : -1, Chances());
    }
    s.RecordGuess(true, false, 14);
    s.RecordGuess(false, true, 28);
    return s;
}

QString DataFolder() {
    return QFileInfo(StatisticsPath()).path();
}

ino_t Inode(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

class StatisticsFileTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;

  private slots:
    void init() {
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        QDir(m_data.path()).removeRecursively();
        QVERIFY(QDir().mkpath(DataFolder()));
    }

    void numbersPlayCannotProduceAreRefused_data() {
        QTest::addColumn<int>("hands");
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("loads");
        QTest::newRow("as played") << 30 << Change([](AdvisorStatistics&) {}) << true;
        // Sums of many chances drift from whole numbers.
        QTest::newRow("as played, many hands")
            << 200000 << Change([](AdvisorStatistics&) {}) << true;
        QTest::newRow("an expected count about 1.1e308")
            << 30 << Change([](AdvisorStatistics& s) { s.Expected[HandFlush] = 1.1e308; }) << false;
        QTest::newRow("expected counts not adding up to the hands")
            << 30 << Change([](AdvisorStatistics& s) { s.Expected[HandNone] += 0.5; }) << false;
        QTest::newRow("paid above the top pay of the stakes")
            << 30 << Change([](AdvisorStatistics& s) { s.Paid = 500 * s.Staked + 1; }) << false;
        QTest::newRow("expected pay above the top pay of the stakes")
            << 30 << Change([](AdvisorStatistics& s) { s.BestValue = s.HeldValue = 1e300; })
            << false;
        QTest::newRow("stakes above the highest bet")
            << 30 << Change([](AdvisorStatistics& s) { s.Staked = 66 * s.Hands; }) << false;
        QTest::newRow("a return above the top pay")
            << 30 << Change([](AdvisorStatistics& s) { s.History.back().second = 501; }) << false;
        QTest::newRow("stakes risked neither won nor lost")
            << 30 << Change([](AdvisorStatistics& s) { ++s.GambleRisked; }) << false;
        QTest::newRow("a stake lost with every guess right")
            << 30 << Change([](AdvisorStatistics& s) { s.GuessesRight = s.Guesses; }) << false;
        QTest::newRow("stakes won without a right guess")
            << 30 << Change([](AdvisorStatistics& s) { s.GuessesRight = 0; }) << false;
    }
    void numbersPlayCannotProduceAreRefused() {
        QFETCH(int, hands);
        QFETCH(Change, change);
        QFETCH(bool, loads);
        AdvisorStatistics written = Played(hands);
        change(written);
        const QString path = StatisticsPath();
        QVERIFY(SaveStatistics(path, written));
        const QByteArray bytes = ReadBytes(path);

        AdvisorStatistics read;
        read.Hands = 7;
        const StatisticsLoad load = LoadStatistics(path, read);
        if (loads) {
            QCOMPARE(load, StatisticsLoad::Loaded);
            QVERIFY(read == written);
            return;
        }
        QCOMPARE(load, StatisticsLoad::Damaged);
        QVERIFY(read == AdvisorStatistics());
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(ReadBytes(path + ".damaged"), bytes);
    }

    // A file of the same version written before the stakes risked were
    // kept: every stake was won or lost, so it loads with their sum.
    void aFileWithoutTheStakesRiskedLoads() {
        const AdvisorStatistics written = Played(30);
        QCOMPARE(written.GambleRisked, int64_t(14 + 28));
        const QString path = StatisticsPath();
        QVERIFY(SaveStatistics(path, written));
        QByteArray bytes = ReadBytes(path);
        const qsizetype at = bytes.indexOf("\"gambleRisked\"");
        QVERIFY(at > 0);
        bytes.remove(at, bytes.indexOf('\n', at) - at + 1);
        QVERIFY(!bytes.contains("gambleRisked"));
        WriteBytes(path, bytes);
        AdvisorStatistics read;
        QCOMPARE(LoadStatistics(path, read), StatisticsLoad::Loaded);
        QVERIFY(read == written);
        // Counted on from there, and kept.
        read.RecordGuess(true, false, 56);
        QVERIFY(SaveStatistics(path, read));
        AdvisorStatistics again;
        QCOMPARE(LoadStatistics(path, again), StatisticsLoad::Loaded);
        QCOMPARE(again.GambleRisked, int64_t(14 + 28 + 56));
        QCOMPARE(again.GambleWon, int64_t(14 + 56));
        QCOMPARE(again.GambleLost, int64_t(28));
    }

    void refusedEntriesAreSetAside_data() {
        QTest::addColumn<QString>("planted");
        for (const char* kind :
             {"over 16 MiB", "folder", "FIFO", "link to a file of the player's", "unreadable"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void refusedEntriesAreSetAside() {
        QFETCH(QString, planted);
        const QString path = StatisticsPath();
        const QString theirs = m_data.filePath("theirs.json");
        // Statistics of their own that would load if the link were followed.
        QVERIFY(SaveStatistics(theirs, Played(10)));
        const QByteArray theirBytes = ReadBytes(theirs);
        if (planted == "over 16 MiB") {
            WriteBytes(path, "{");
            QVERIFY(QFile::resize(path, 16 * 1024 * 1024 + 1));
        } else if (planted == "folder") {
            WriteBytes(path + "/inside", "kept");
        } else if (planted == "FIFO") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (planted.startsWith("link")) {
            QVERIFY(QFile::link(theirs, path));
        } else {
            if (geteuid() == 0) QSKIP("root reads a file of mode 0 all the same");
            QVERIFY(QFile::copy(theirs, path));
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        }
        const ino_t planted_ = Inode(path);

        AdvisorStatistics read;
        QCOMPARE(LoadStatistics(path, read), StatisticsLoad::Damaged);
        QCOMPARE(read.Hands, int64_t(0));
        QCOMPARE(Inode(path), ino_t(0));
        QCOMPARE(Inode(path + ".damaged"), planted_);

        QVERIFY(SaveStatistics(path, Played(3)));
        QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
        QCOMPARE(ReadBytes(theirs), theirBytes);
        QCOMPARE(LoadStatistics(path, read), StatisticsLoad::Loaded);
        QCOMPARE(read.Hands, int64_t(3));
    }

    // A store that cannot be written: its folder's place taken by a file.
    void cannotSaveIsToldOnce() {
        AdvisorFixture f;
        WriteBytes(DataFolder(), "not a folder");
        f.OpenAdvisor();
        QVERIFY(f.os.platform.boxes.empty());
        // New in the middle of a game asks first; only the Advisor's boxes count.
        auto told = [&] {
            QStringList texts;
            for (const auto& box : f.os.platform.boxes)
                if (box.text == AdvisorText("Cannot Save")) texts << box.text;
            return texts.size();
        };
        auto playHand = [&] {
            f.StartHand();
            f.Deal({Spades(2), Spades(9), Clubs(4), Hearts(13), Diamonds(6)});
            f.Draw({Clubs(3), Diamonds(5), Hearts(8), Spades(10), Clubs(12)});
            QCoreApplication::processEvents();
        };
        playHand();
        QCOMPARE(told(), 1);
        playHand();
        QCOMPARE(told(), 1);
        f.Restart();
        f.OpenAdvisor();
        playHand();
        QCOMPARE(told(), 0);
        QCOMPARE(f.Advisor()->Statistics().Hands, int64_t(1));

        // Once it can be saved again, a later failure is told again.
        QVERIFY(QFile::remove(DataFolder()));
        playHand();
        QVERIFY(QFileInfo(StatisticsPath()).isFile());
        QVERIFY(QFile::remove(StatisticsPath()) && QDir(DataFolder()).removeRecursively());
        WriteBytes(DataFolder(), "not a folder");
        playHand();
        QCOMPARE(told(), 1);
    }

    // A damaged file in a folder that cannot be written stays in its place:
    // said once a run, not at every opening.
    void unkeptDamageIsToldOnce() {
        if (geteuid() == 0) QSKIP("root renames in a read-only folder all the same");
        AdvisorFixture f;
        WriteBytes(StatisticsPath(), "damaged");
        QVERIFY(::chmod(QFile::encodeName(DataFolder()).constData(), 0555) == 0);
        f.OpenAdvisor();
        QCOMPARE(int(f.os.platform.boxes.size()), 1);
        QCOMPARE(f.os.platform.boxes[0].text, AdvisorText("Damaged Not Kept"));
        f.Restart();
        f.OpenAdvisor();
        ::chmod(QFile::encodeName(DataFolder()).constData(), 0755);
        QVERIFY(f.os.platform.boxes.empty());
        QCOMPARE(ReadBytes(StatisticsPath()), QByteArray("damaged"));
    }
};

QTEST_MAIN(StatisticsFileTest)
#include "test_statistics_file.moc"
