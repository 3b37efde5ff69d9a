// A writer killed at the worst moment, or at any moment, loses nothing: the
// file under it is always one complete state, the one before a write or the
// one after it, and stray temporary files do not pile up.

#include "crash_fixture.h"

#include "platform/ScriptedPlatform.h"
#include "records/mdlVideoPoker.h"
#include "rules/mdlGameState.h"
#include "storage/mdlAPI.h"
#include "storage/mdlDeCrypt.h"
#include "storage/mdlSavedGame.h"
#include "tests/support/TestFiles.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

QByteArray Hash(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

struct Killing {
    const char* variable = nullptr; // crash::KillBeforeRename or KillAfterRename
    int rename = 0;
};

// Runs the writer to its end, or until it kills itself as told. Returns
// true when it was killed.
bool RunWriter(const QStringList& args, Killing killing = {}) {
    QProcess writer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (killing.variable)
        env.insert(QString::fromLatin1(killing.variable), QString::number(killing.rename));
    writer.setProcessEnvironment(env);
    writer.start(QStringLiteral(RELIABILITY_WRITER), args);
    if (!writer.waitForFinished(120000)) qFatal("the writer hangs");
    return writer.exitStatus() == QProcess::CrashExit;
}

// The number of renames a full run of the writer makes.
int RenamesOf(const QStringList& args) {
    QProcess writer;
    writer.start(QStringLiteral(RELIABILITY_WRITER), args);
    writer.waitForFinished(120000);
    const QByteArray out = writer.readAllStandardOutput().trimmed();
    return out.startsWith("renames ") ? out.mid(8).toInt() : -1;
}

} // namespace

class TestCrashSafety : public QObject {
    Q_OBJECT

    platform::ScopedScriptedPlatform desktop;

  private slots:
    void init() { platform::SetProgramFolder(QString()); }

    // A single write caught just before and just after it replaces the file.
    void profileWriteKilledAtTheRename() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("game.ini"));
        const QByteArray old = crash::InitialProfile();
        const crash::ProfileStep first = crash::Step(0);
        WriteBytes(path, old);
        WriteIniString(first.section, first.key, first.value, path);
        const QByteArray updated = ReadBytes(path);
        QVERIFY(updated != old);

        const QStringList args{QStringLiteral("profile"), path};
        for (int round = 0; round < 3; ++round) {
            WriteBytes(path, old);
            QVERIFY(RunWriter(args, {crash::KillBeforeRename, 1}));
            QVERIFY2(ReadBytes(path) == old, "killed before the rename: the old file, whole");
            QVERIFY(RunWriter(args, {crash::KillAfterRename, 1}));
            QVERIFY2(ReadBytes(path) == updated, "killed after the rename: the new file, whole");
        }
        // Six kills at the worst moment leave at most one temporary file, and
        // the next write removes it.
        const QStringList strays = crash::OtherEntries(dir.path(), QStringLiteral("game.ini"));
        QVERIFY2(strays.size() <= 1, qPrintable(strays.join(u' ')));
        QVERIFY(RunWriter(args, {crash::KillBeforeRename, 1}));
        QCOMPARE(crash::OtherEntries(dir.path(), QStringLiteral("game.ini")).size(), 1);
        WriteIniString(first.section, first.key, first.value, path);
        QCOMPARE(crash::OtherEntries(dir.path(), QStringLiteral("game.ini")), QStringList());
    }

    // Kills at moments spread over a long run of large writes.
    void profileWritesKilledAtAnyMoment() {
        QTemporaryDir replay, dir;
        // Every state the file passes through, from a replay of the same writes.
        const QString replayPath = replay.filePath(QStringLiteral("game.ini"));
        WriteBytes(replayPath, crash::InitialProfile());
        QSet<QByteArray> states{Hash(ReadBytes(replayPath))};
        for (int i = 0; i < crash::ProfileSteps; ++i) {
            const crash::ProfileStep s = crash::Step(i);
            WriteIniString(s.section, s.key, s.value, replayPath);
            states.insert(Hash(ReadBytes(replayPath)));
        }
        QCOMPARE(states.size(), crash::ProfileSteps + 1);

        const QString path = dir.filePath(QStringLiteral("game.ini"));
        const QStringList args{QStringLiteral("profile"), path};
        WriteBytes(path, crash::InitialProfile());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!RunWriter(args));
        QCOMPARE(Hash(ReadBytes(path)), Hash(ReadBytes(replayPath)));
        const qint64 fullRun = clock.elapsed();

        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        constexpr int Rounds = 12;
        constexpr int MaxRounds = 48;
        // A loaded machine runs the writer faster or slower than the timed run:
        // a kill that finds it finished shortens the span the moments are
        // spread over, until more than half of the kills hit a live writer.
        qint64 span = fullRun;
        int killedMidway = 0;
        for (int round = 0; round < Rounds || (killedMidway <= Rounds / 2 && round < MaxRounds);
             ++round) {
            WriteBytes(path, crash::InitialProfile());
            QProcess writer;
            writer.start(QStringLiteral(RELIABILITY_WRITER), args);
            QVERIFY(writer.waitForStarted());
            // Moments spread over the whole run, from its first write to its last.
            const int slot = round % Rounds;
            const qint64 at = span * (slot * 2 + 1) / (Rounds * 2) +
                              qint64(random.bounded(quint32(span / Rounds + 1))) -
                              span / (Rounds * 2);
            QThread::msleep(quint64(std::max<qint64>(at, 0)));
            writer.kill();
            writer.waitForFinished();
            if (writer.exitStatus() == QProcess::CrashExit)
                ++killedMidway;
            else
                span = span * 3 / 4;
            const QByteArray found = ReadBytes(path);
            QVERIFY2(!found.isEmpty(),
                     qPrintable(QStringLiteral("seed %1 round %2").arg(seed).arg(round)));
            QVERIFY2(
                states.contains(Hash(found)),
                qPrintable(QStringLiteral("a mixed file: seed %1 round %2").arg(seed).arg(round)));
        }
        QVERIFY2(killedMidway > Rounds / 2, "the kills came too late to prove anything");
        const QStringList strays = crash::OtherEntries(dir.path(), QStringLiteral("game.ini"));
        QVERIFY2(strays.size() <= 1, qPrintable(strays.join(u' ')));
    }

    // Saving over a saved game: whenever the writer dies, the file holds the
    // old game or the new one, and it still opens.
    void savedGameKilledAtEveryRename() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("game.qtg"));
        WriteGameFile(path, Currency::FromUnits(50));
        const QByteArray old = ReadBytes(path);
        const QStringList args{QStringLiteral("savedgame"), path, QStringLiteral("75")};
        const int renames =
            RenamesOf({QStringLiteral("savedgame"), dir.filePath(QStringLiteral("count.qtg")),
                       QStringLiteral("75")});
        QVERIFY(renames >= 1);
        for (const char* variable : {crash::KillBeforeRename, crash::KillAfterRename}) {
            for (int n = 1; n <= renames; ++n) {
                WriteBytes(path, old);
                QVERIFY(RunWriter(args, {variable, n}));
                const SavedGameCheck check = ReadGameFile(path);
                const QString where = QStringLiteral("%1=%2").arg(QLatin1String(variable)).arg(n);
                QVERIFY2(check.status == SavedGameCheck::Valid,
                         qPrintable(where + ": the saved game no longer opens"));
                QVERIFY2(check.credit == Currency::FromUnits(50) ||
                             check.credit == Currency::FromUnits(75),
                         qPrintable(where));
            }
        }
        QVERIFY(crash::OtherEntries(dir.path(), QStringLiteral("game.qtg")).size() <=
                2); // count.qtg
    }

    // Entering a score: whenever the writer dies, the table is the old one
    // or the new one, never rows half moved down.
    void topTenKilledAtEveryRename() {
        QTemporaryDir dir;
        platform::SetProgramFolder(dir.path());
        desktop->inputAnswers = {QStringLiteral("First"), QStringLiteral("Second")};
        BestCredit = Currency::FromUnits(900);
        CheckTopTen(nullptr);
        BestCredit = Currency::FromUnits(500);
        CheckTopTen(nullptr);
        BestCredit = Currency();
        const QString path = TopTenPath();
        const QByteArray old = ReadBytes(path);
        const QStringList oldRows = crash::TopTenRowsOf(path);
        QVERIFY(!RunWriter({QStringLiteral("topten"), dir.path(), QStringLiteral("700")}));
        const QStringList newRows = crash::TopTenRowsOf(path);
        QCOMPARE(newRows.mid(0, 3),
                 (QStringList{QStringLiteral("900|First"), QStringLiteral("700|New"),
                              QStringLiteral("500|Second")}));

        QTemporaryDir counting;
        WriteBytes(counting.filePath(TopTenFileName), old);
        const int renames =
            RenamesOf({QStringLiteral("topten"), counting.path(), QStringLiteral("700")});
        QVERIFY(renames >= 1);
        for (const char* variable : {crash::KillBeforeRename, crash::KillAfterRename}) {
            for (int n = 1; n <= renames; ++n) {
                WriteBytes(path, old);
                QVERIFY(RunWriter({QStringLiteral("topten"), dir.path(), QStringLiteral("700")},
                                  {variable, n}));
                const QStringList rows = crash::TopTenRowsOf(path);
                QVERIFY2(rows == oldRows || rows == newRows,
                         qPrintable(QStringLiteral("%1=%2: %3")
                                        .arg(QLatin1String(variable))
                                        .arg(n)
                                        .arg(rows.join(u' '))));
            }
        }
        QVERIFY(crash::OtherEntries(dir.path(), TopTenFileName).size() <= 1);
    }
};

QTEST_MAIN(TestCrashSafety)
#include "test_crash_safety.moc"
