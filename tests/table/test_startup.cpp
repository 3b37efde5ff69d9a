// Main's start-up on the scripted platform: the order of its waits, closing
// the table while the splash screen is still up, and the single-instance
// lock, damaged lock files included.
#include "controls/clsLinkLabel.h"
#include "controls/clsPicture.h"
#include "media/frmSplashScreen.h"
#include "platform/ScriptedPlatform.h"
#include "program/mdlMain.h"
#include "resources/mdlPictures.h"
#include "rules/mdlGameState.h"
#include "table/clsSingleInstance.h"
#include "table/frmVideoPoker.h"
#include "tests/support/ProgramState.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using platform::MsgAnswer;

namespace {

// Returns the first top-level widget whose real type is W, or null when there is none. Qt lists
// hidden top-level windows as well, so a caller that needs the window on screen must also ask
// isVisible(). The pointer is only borrowed.
template <class W> W* FindTopLevel() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<W*>(w)) return found;
    return nullptr;
}

// The waits of the start-up, as the scripted platform logs them.
QStringList Waits(const QStringList& log) {
    // Keeps the order and the repeats of the log, so comparing the result checks the number, the
    // sequence and the length of the waits together.
    QStringList waits;
    for (const QString& line : log)
        if (line.startsWith(QLatin1String("pause"))) waits << line;
    return waits;
}

// A file that can't be opened gives the same empty array as an empty file. The caller compares
// with a text that isn't empty, so a deleted file fails its check too.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening with WriteOnly creates the file or cuts an existing one to nothing, so content left by
// an earlier row can't remain. The file is flushed and closed as f goes out of scope, before the
// caller goes on.
void WriteLock(const QString& path, const QByteArray& content) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// lstat doesn't follow a link, so a link still in place shows as a link and not as its target. On
// failure the mode is 0, which makes S_ISREG, S_ISDIR and S_ISFIFO all false: a missing entry
// passes for none of them.
struct stat Lstat(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) st.st_mode = 0;
    return st;
}

// Builds a lock of three lines: process id, program name, host. The name is that of the running
// test, so with the test's own pid and host the result describes a live copy of this very program.
QByteArray LockOf(qint64 pid, const QString& host) {
    return QByteArray::number(pid) + "\n" + QCoreApplication::applicationName().toUtf8() + "\n" +
           host.toUtf8() + "\n";
}

// A start-up whose table is closed at its atWait-th wait with the table shown
// (0: the events after show, 1: the second pause, 2: the events after the
// splash went), by how ("esc", "box" or "close"), the question answered with answer.
struct CloseDuringStartUp {
    // The whole start-up runs inside this constructor, so the answer and the hook must be in place
    // before StartUp is called. A test only looks at what is left afterwards.
    CloseDuringStartUp(int atWait, const QString& how, MsgAnswer answer, const QString& lockPath) {
        os->messageAnswers.push_back(answer);
        os->onDoEvents = [this, atWait, how] {
            frmVideoPoker* shown = FindTopLevel<frmVideoPoker>();
            // Calls before the table is visible aren't counted. closedAt is set before the close
            // is sent, so if the hook is entered again while the close is being handled, it
            // returns here and doesn't close twice.
            if (!shown || !shown->isVisible() || closedAt >= 0) return;
            // With atWait 1 the first call that sees the table finds 0, raises the counter to 1
            // and returns; the second finds 1 and goes on to the close.
            if (waitsWithTable++ != atWait) return;
            // Taken before the close, so log.mid(closedAt) holds everything logged from the close
            // onwards.
            closedAt = os->log.size();
            if (how == QLatin1String("esc"))
                QTest::keyClick(shown, Qt::Key_Escape);
            else if (how == QLatin1String("box"))
                QTest::mouseClick(shown->lblCloseWindows, Qt::LeftButton);
            else
                shown->close();
        };
        table = StartUp(instance, lockPath);
    }
    // The order of these members matters: they are destroyed in reverse, so the table goes first,
    // then the lock, and the scripted platform last, after everything that was started on it.
    platform::ScopedScriptedPlatform os;
    clsSingleInstance instance;
    std::unique_ptr<frmVideoPoker> table;
    int waitsWithTable = 0;
    qsizetype closedAt = -1; // where in the log the close came
};

} // namespace

// Acquire and Held answer different questions in these tests. Acquire returning false means a live
// copy forbids the start; Acquire returning true with Held() false means the game may start, but
// without a lock.
class StartUpTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this before each test function and each data row. The folder is shared by all
    // of them, so the lock path is the same every time and a row that needs a certain lock writes
    // it itself.
    void init() {
        ResetProgramState();
        QVERIFY(folder.isValid());
        lockPath = folder.filePath(QStringLiteral("quintalor.lock"));
    }

    void startsInOrderAndHoldsTheLock() {
        platform::ScopedScriptedPlatform os;
        // The starting values are the ones that fail the checks below, so the test can't pass if
        // the hook never runs during the first wait.
        bool splashDuringFirstWait = false, tableDuringFirstWait = true, seen = false;
        int cachedDuringFirstWait = -1;
        os->onDoEvents = [&] {
            // pauses holds one entry from the first pause until the second begins. seen keeps the
            // snapshot of the first such call, before later steps of the start-up can change it.
            if (os->pauses.size() == 1 && !seen) {
                seen = true;
                cachedDuringFirstWait = CachedBitmapCount();
                splashDuringFirstWait = FindTopLevel<frmSplashScreen>() != nullptr;
                tableDuringFirstWait = FindTopLevel<frmVideoPoker>() != nullptr;
            }
        };
        clsSingleInstance instance;
        auto table = StartUp(instance, lockPath);
        QVERIFY(table);
        QVERIFY(splashDuringFirstWait);
        QVERIFY(!tableDuringFirstWait);
        // A third pause, a missing one or another length fails here, as the whole list is
        // compared.
        QCOMPARE(Waits(os->log), QStringList({"pause 1500", "pause 1500"}));
        QVERIFY(table->isVisible());
        QCOMPARE(table->GameMode, int16_t(ModeInsertCoin));
        // Every picture the table shows was drawn while the splash screen waited.
        QCOMPARE(CachedBitmapCount(), cachedDuringFirstWait);
        // The equal cache count shows that nothing was drawn late; this loop checks the list
        // itself, so a picture put on the table but left out of StartPictures is reported by its
        // number. Picture 0 is skipped.
        const QList<int> prepared = frmVideoPoker::StartPictures();
        for (const clsPicture* pic : table->findChildren<clsPicture*>())
            QVERIFY2(!pic->Picture() || prepared.contains(pic->Picture()),
                     qPrintable(QString::number(pic->Picture())));
        QVERIFY(!FindTopLevel<frmSplashScreen>());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(instance.Held());
        // A second object in the same process is refused as well while the first holds the lock,
        // and the refusal must not leave it marked as holding.
        clsSingleInstance second;
        QVERIFY(!second.Acquire(lockPath));
        QVERIFY(!second.Held());
    }

    // The game carries the splash screen's picture drawn at build time; it
    // must be exactly what the picture store draws.
    void splashPictureDrawnAheadIsTheSame() {
        // The rows are read in place through data(), which gives the bytes as they are stored, so
        // the resource has to be uncompressed.
        const QResource rows(QStringLiteral(":/predrawn/503.argb"));
        QVERIFY(rows.isValid());
        QCOMPARE(rows.compressionAlgorithm(), QResource::NoCompression);
        // 400 pixels of 4 bytes make rows of 1600 bytes, and 247 rows make 395200 bytes. This
        // QImage constructor doesn't copy the pixels, so rows must outlive ahead.
        const QImage ahead(rows.data(), 400, 247, 400 * 4, QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(QSize(400, 247), BitmapSize(frmSplashScreen::Picture));
        // QImage treats images of different formats as unequal, so both sides are brought to the
        // same format before the pixels are compared.
        QCOMPARE(ahead.convertToFormat(QImage::Format_ARGB32),
                 RenderBitmap(frmSplashScreen::Picture, 1).convertToFormat(QImage::Format_ARGB32));
        // The same comparison through LoadBitmap, so the pixmap handed to windows is checked as
        // well as the fresh rendering.
        QCOMPARE(LoadBitmap(frmSplashScreen::Picture, 1)
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32),
                 ahead.convertToFormat(QImage::Format_ARGB32));
    }

    // A close confirmed at any wait after the table is shown ends the
    // start-up there: no further wait, no window left, the lock released.
    void closeDuringStartUp_data() {
        QTest::addColumn<int>("atWait");
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc after show") << 0 << "esc";
        QTest::newRow("close box during the wait") << 1 << "box";
        QTest::newRow("Esc during the wait") << 1 << "esc";
        QTest::newRow("close after the splash went") << 2 << "close";
    }
    void closeDuringStartUp() {
        QFETCH(int, atWait);
        QFETCH(QString, how);
        CloseDuringStartUp s(atWait, how, MsgAnswer::Yes, lockPath);
        // Shows that the hook reached the chosen wait and sent the close. The single message box
        // after it shows that the question was asked once and not repeated.
        QVERIFY(s.closedAt >= 0);
        QCOMPARE(s.os->boxes.size(), size_t(1));
        QVERIFY(!FindTopLevel<frmSplashScreen>());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!s.table);
        // Only the log after the close is searched, since the waits before it are expected. For a
        // close at wait 0 this means the second pause of 1500 never starts.
        QVERIFY(Waits(s.os->log.mid(s.closedAt)).isEmpty());
        QVERIFY(!s.instance.Held());
        // s and its instance are still alive here, so the lock must have been given up by the
        // start-up itself and not by a destructor.
        clsSingleInstance next;
        QVERIFY(next.Acquire(lockPath));
        QVERIFY(next.Held());
    }

    // A close refused during the start-up lets it finish with the table shown.
    void closeRefusedDuringStartUp_data() {
        QTest::addColumn<int>("atWait");
        QTest::addColumn<QString>("how");
        QTest::newRow("answered No") << 1 << "esc";
    }
    void closeRefusedDuringStartUp() {
        QFETCH(int, atWait);
        QFETCH(QString, how);
        CloseDuringStartUp s(atWait, how, MsgAnswer::No, lockPath);
        QVERIFY(s.closedAt >= 0);
        QCOMPARE(s.os->boxes.size(), size_t(1));
        QVERIFY(!FindTopLevel<frmSplashScreen>());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(s.table && s.table->isVisible());
        // Both pauses are still there: a refused close neither cuts the start-up short nor makes
        // it wait again.
        QCOMPARE(Waits(s.os->log).size(), 2);
    }

    void refusedPasswordReleasesTheLock() {
        platform::ScopedScriptedPlatform os;
        // The settings are stored before StartUp so that it finds the start locked and asks for
        // the password.
        os->settings[QStringLiteral("Securities/Start End")] = QStringLiteral("1");
        os->settings[QStringLiteral("Securities/Apply Password")] = QStringLiteral("1");
        os->modalHandlers.push_back([](QDialog*) { return 0; }); // the password window cancelled
        clsSingleInstance instance;
        QVERIFY(!StartUp(instance, lockPath));
        // No pause was logged, so the refusal comes before the first wait. The lock is then taken
        // by next while instance still exists, which shows that StartUp released it.
        QVERIFY(Waits(os->log).isEmpty());
        clsSingleInstance next;
        QVERIFY(next.Acquire(lockPath));
    }

    // Only a live copy of this program for this user on this host stops a
    // start; every other lock is taken over.
    void damagedLocks_data() {
        QTest::addColumn<QByteArray>("content");
        const qint64 self = QCoreApplication::applicationPid();
        const QString host = QSysInfo::machineHostName();
        QTest::newRow("empty") << QByteArray();
        // The length is given because the content is raw bytes: 13 characters and the closing zero
        // byte of the literal make 14.
        QTest::newRow("garbled") << QByteArray("\x01\xff garbage\n\n\n", 14);
        QTest::newRow("only a number") << QByteArray("12");
        // To the POSIX kill() call, -1 and 0 stand for groups of processes and not for a single
        // one, so neither may pass for a live copy.
        QTest::newRow("negative pid") << LockOf(-1, host);
        QTest::newRow("pid zero") << LockOf(0, host);
        // Far above 4194304, the highest limit for process ids on Linux, so no running process can
        // have this number.
        QTest::newRow("process gone") << LockOf(999999999, host);
        // The pid is alive and the name fits; only the host differs from the lock that refuses the
        // start in the next test.
        QTest::newRow("another host") << LockOf(self, QStringLiteral("elsewhere.example"));
    }
    void damagedLocks() {
        QFETCH(QByteArray, content);
        WriteLock(lockPath, content);
        clsSingleInstance instance;
        QVERIFY(instance.Acquire(lockPath));
        QVERIFY(instance.Held());
        // The first line must now be this process's pid. That proves the old lock was replaced,
        // not just ignored.
        QFile f(lockPath);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readLine().trimmed().toLongLong(), QCoreApplication::applicationPid());
    }

    void lockOfALiveCopyRefusesTheStart_data() {
        QTest::addColumn<QByteArray>("content");
        // The test's own process serves as the live copy, as it is sure to be running. No object
        // in it holds the lock, so the refusal comes from the content of the file alone.
        QTest::newRow("live copy")
            << LockOf(QCoreApplication::applicationPid(), QSysInfo::machineHostName());
    }
    void lockOfALiveCopyRefusesTheStart() {
        QFETCH(QByteArray, content);
        WriteLock(lockPath, content);
        clsSingleInstance instance;
        QVERIFY(!instance.Acquire(lockPath));
        QVERIFY(!instance.Held());
    }

    void lockOfAnotherLiveProgramIsTakenOver() {
        QProcess other;
        other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(other.waitForStarted());
        // The lock carries this program's name, but its pid belongs to sleep, as when a pid is
        // used again after a crash. A live pid alone must not stop the start.
        WriteLock(lockPath, LockOf(other.processId(), QSysInfo::machineHostName()));
        clsSingleInstance instance;
        QVERIFY(instance.Acquire(lockPath));
        QVERIFY(instance.Held());
        other.kill();
        other.waitForFinished();
    }

    // Where no lock can be made the game starts anyway.
    void noLockPossibleStillStarts_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("folder is a file") << "file/quintalor.lock";
        QTest::newRow("missing folder") << "none/deeper/quintalor.lock";
        QTest::newRow("a folder in the way") << "dir";
    }
    void noLockPossibleStillStarts() {
        QFETCH(QString, where);
        // The regular file makes a path below it impossible, and the entry inside dir keeps that
        // folder from being removed as an empty one would be.
        WriteLock(folder.filePath(QStringLiteral("file")), "x");
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("dir/inside")));
        clsSingleInstance instance;
        QVERIFY(instance.Acquire(folder.filePath(where)));
        QVERIFY(!instance.Held());
    }

    // What stands at the lock's name and is no small file of this user is
    // removed unread, the lock taken in its place: none of these may hold
    // the start (a FIFO waits for a writer for ever, /dev/zero has no line
    // end, a sparse gigabyte is a gigabyte to read). A link goes, never
    // what it points at.
    void oddThingsAtTheLockAreReplaced_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
        QTest::newRow("sparse gigabyte") << "sparse";
        QTest::newRow("sparse gigabyte after a first line") << "sparse line";
        QTest::newRow("link to a file of the player") << "link";
        QTest::newRow("dangling link") << "dangling";
        QTest::newRow("empty folder") << "folder";
        QTest::newRow("fifo at the name of the stale lock's guard") << "rmlock";
        QTest::newRow("file of another user") << "foreign";
    }
    void oddThingsAtTheLockAreReplaced() {
        QFETCH(QString, kind);
        // A folder of its own for each row, so a FIFO or link left by one row can't disturb the
        // next. The local lockPath hides the member of the same name.
        const QTemporaryDir own;
        const QString lockPath = own.filePath(QStringLiteral("quintalor.lock"));
        const QByteArray name = QFile::encodeName(lockPath);
        const QString other = own.filePath(QStringLiteral("player.txt"));
        // Made in each row and read again at the end, to show that taking the lock leaves the
        // player's file alone.
        WriteLock(other, "the player's own\n");
        if (kind == "fifo") QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        if (kind == "zero") QVERIFY(QFile::link(QStringLiteral("/dev/zero"), lockPath));
        // truncate stretches the file to 1 << 30 = 1073741824 bytes without writing them. The
        // second kind begins with "1\n", so reading would find a line end early and only the size
        // tells that this is no lock.
        if (kind.startsWith("sparse")) {
            WriteLock(lockPath, kind == "sparse" ? QByteArray() : QByteArray("1\n"));
            QCOMPARE(::truncate(name.constData(), off_t(1) << 30), 0);
        }
        if (kind == "link") QVERIFY(QFile::link(other, lockPath));
        if (kind == "dangling") QVERIFY(QFile::link(own.filePath("gone"), lockPath));
        if (kind == "folder") QVERIFY(QDir().mkdir(lockPath));
        if (kind == "rmlock") {
            // A stale lock, so the guard's name is taken on the way.
            WriteLock(lockPath, LockOf(999999999, QSysInfo::machineHostName()));
            QCOMPARE(::mkfifo(QFile::encodeName(lockPath + ".rmlock").constData(), 0600), 0);
        }
        if (kind == "foreign") {
            if (::geteuid() != 0) QSKIP("only root can make a file of another user");
            // By its content this lock would refuse the start, as pid, name and host all match.
            // Only the owner is different, so the owner has to count before the content does.
            WriteLock(lockPath,
                      LockOf(QCoreApplication::applicationPid(), QSysInfo::machineHostName()));
            QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
        }

        clsSingleInstance instance;
        QVERIFY(instance.Acquire(lockPath));
        QVERIFY(instance.Held());
        // Looked up without following links: a regular file here means the link, FIFO or folder
        // itself was replaced. The size limit shows that the sparse gigabyte is gone.
        const struct stat st = Lstat(lockPath);
        QVERIFY(S_ISREG(st.st_mode));
        QVERIFY(st.st_size < 4096);
        QCOMPARE(st.st_uid, ::geteuid());
        QFile f(lockPath);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readLine().trimmed().toLongLong(), QCoreApplication::applicationPid());
        QCOMPARE(ReadAll(other), QByteArray("the player's own\n"));
    }

    // Where others may write, a lock could be planted first: nothing there is
    // touched and the game starts without a lock.
    void noLockWhereOthersCanWrite_data() {
        QTest::addColumn<bool>("planted");
        QTest::newRow("fifo planted") << true;
        QTest::newRow("nothing there") << false;
    }
    void noLockWhereOthersCanWrite() {
        QFETCH(bool, planted);
        const QTemporaryDir own;
        const QString shared = own.filePath(QStringLiteral("shared"));
        QVERIFY(QDir().mkdir(shared));
        // Set with chmod because mkdir is subject to the umask. 01777 lets everyone write and adds
        // the sticky bit, as is usual for /tmp.
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        const QString path = shared + QStringLiteral("/quintalor.lock");
        if (planted) QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
        clsSingleInstance instance;
        QVERIFY(instance.Acquire(path));
        QVERIFY(!instance.Held());
        QCOMPARE(S_ISFIFO(Lstat(path).st_mode), planted);
        // QDir::System is needed because Qt counts a FIFO as a system entry and would leave it
        // out. One entry or none means that no helper file was left behind either.
        QCOMPARE(
            QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(),
            planted ? 1 : 0);
    }

    // The lock's folder: the runtime folder only when it is set and private,
    // else a private folder in the cache folder, else none at all.
    void lockFolder_data() {
        QTest::addColumn<QString>("runtime");    // "": unset
        QTest::addColumn<QString>("cacheEntry"); // what stands at cache/Quintalor first
        QTest::addColumn<QString>("expected");   // "runtime", "cache" or ""
        QTest::newRow("private runtime folder") << "private"
                                                << ""
                                                << "runtime";
        QTest::newRow("no runtime folder") << ""
                                           << ""
                                           << "cache";
        QTest::newRow("shared runtime folder") << "shared"
                                               << ""
                                               << "cache";
        QTest::newRow("runtime folder of no one") << "missing"
                                                  << ""
                                                  << "cache";
        // This folder starts with mode 0755 and is still expected to be used: it is a real folder
        // of this user, and the check below wants it narrowed to 0700.
        QTest::newRow("cache folder open to others") << ""
                                                     << "open folder"
                                                     << "cache";
        QTest::newRow("a file in the cache's way") << ""
                                                   << "file"
                                                   << "";
        QTest::newRow("a link in the cache's way") << ""
                                                   << "link"
                                                   << "";
    }
    void lockFolder() {
        QFETCH(QString, runtime);
        QFETCH(QString, cacheEntry);
        QFETCH(QString, expected);
        const QTemporaryDir own;
        const QString runtimeDir = own.filePath(QStringLiteral("run"));
        const QString cacheDir = own.filePath(QStringLiteral("cache"));
        const QString game = cacheDir + QStringLiteral("/Quintalor");
        QVERIFY(QDir().mkpath(cacheDir));
        // With the variable unset the folder run is still made, private and usable, so that row
        // shows that the variable decides and not the folder.
        if (runtime != "missing") QVERIFY(QDir().mkdir(runtimeDir));
        ::chmod(QFile::encodeName(runtimeDir).constData(), runtime == "shared" ? 01777 : 0700);
        if (cacheEntry == "open folder") {
            QVERIFY(QDir().mkdir(game));
            QCOMPARE(::chmod(QFile::encodeName(game).constData(), 0755), 0);
        }
        if (cacheEntry == "file") WriteLock(game, "x");
        // The link leads to a folder with mode 0700 that would do by itself; it is refused for
        // being a link.
        if (cacheEntry == "link") QVERIFY(QFile::link(runtimeDir, game));

        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
        if (runtime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheDir));
        // The environment belongs to the whole process, so it points into this row's folders for
        // this one call. The checks come afterwards, because a failing one leaves the function at
        // once.
        const QString path = clsSingleInstance::DefaultLockPath();
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
        qputenv("XDG_CACHE_HOME", oldCache);

        if (expected == "runtime") QCOMPARE(path, runtimeDir + "/quintalor.lock");
        if (expected == "cache") {
            QCOMPARE(path, game + "/quintalor.lock");
            const struct stat st = Lstat(game);
            QVERIFY(S_ISDIR(st.st_mode));
            QCOMPARE(int(st.st_mode & 07777), 0700);
        }
        if (expected.isEmpty()) QCOMPARE(path, QString());
        // An empty path must still let the game start, only without a lock; any other path from
        // DefaultLockPath must be one where the lock can really be held.
        clsSingleInstance instance;
        QVERIFY(instance.Acquire(path));
        QCOMPARE(instance.Held(), !expected.isEmpty());
    }

  private:
    QTemporaryDir folder;
    QString lockPath;
};

QTEST_MAIN(StartUpTest)
#include "test_startup.moc"
