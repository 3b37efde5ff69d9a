// Outside files: only regular files within the bound are read, each file
// once per operation; replacing a file keeps or sets its permissions.

#include "language/frmTranslator.h"
#include "language/mdlLanguage.h"
#include "platform/ScriptedPlatform.h"
#include "records/frmTopTen.h"
#include "records/mdlVideoPoker.h"
#include "rules/mdlGameState.h"
#include "storage/FileAccess.h"
#include "storage/mdlSavedGame.h"
#include "tests/support/ProgramState.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Gives the permission bits of path, with setuid, setgid and sticky among them (mask 07777). It
// follows links, and gives 0 when stat fails, so a missing file cannot pass for one of mode 0600.
mode_t ModeOf(const QString& path) {
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Counts the times the file at path (this file, not one renamed over it
// later) is opened, by anyone and by any call. The closes are watched too:
// the kernel merges an event into an equal one just before it.
class OpenCounter {
  public:
    // The file must exist by now, since the watch is put on the file itself and not on its name.
    // The descriptor does not block, so that Opens can empty the queue and return instead of
    // waiting for a further event.
    explicit OpenCounter(const QString& path) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (m_fd < 0 ||
            ::inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN | IN_CLOSE) < 0)
            qFatal("cannot watch %s", qPrintable(path));
    }
    ~OpenCounter() { ::close(m_fd); }
    int Opens() {
        // Events are read in place through a cast pointer, so the buffer needs the alignment of
        // inotify_event.
        alignas(inotify_event) char buffer[4096];
        ssize_t n;
        // One read may bring many events. The loop ends when read gives -1 because the queue is
        // empty.
        while ((n = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if (event->mask & IN_OPEN) ++m_opens;
                // An event is a header followed by len bytes of name, so a step of the header size
                // alone could land inside a name.
                p += sizeof(inotify_event) + event->len;
            }
        }
        // The count adds up over calls and only the queue is emptied, so a second call gives the
        // same total when nothing was opened in between.
        return m_opens;
    }

  private:
    int m_fd;
    int m_opens = 0;
};

} // namespace

// Tests reading, replacing and setting aside files on a real file system, each test in a temporary
// folder of its own. The scripted platform lives as long as the test object and answers the
// prompts that the last test raises.
class TestFileAccess : public QObject {
    Q_OBJECT
    platform::ScopedScriptedPlatform desktop;

  private slots:
    // Qt Test runs this after each test function, also after a failed one, so global settings made
    // in one test are dealt with before the next.
    void cleanup() { ResetProgramState(); }

    void ReadsOnlyRegularFilesWithinTheBound() {
        QTemporaryDir dir;
        const QString file = dir.filePath("file"), fifo = dir.filePath("fifo");
        // Ten bytes: a bound of 10 just admits them and a bound of 9 is one too small.
        WriteBytes(file, "0123456789");
        // Nobody writes to this FIFO. A plain blocking open for reading would wait for a writer
        // and hang the test, so its kind has to be found out without such an open.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(file, dir.filePath("link")));
        // The link row shows that a link to a regular file is followed. The "/below" row takes a
        // file for a folder, which the system reports with another error than a missing name, yet
        // both count as Missing. An empty path is Missing too.
        const struct {
            QString path;
            qsizetype bound;
            RegularFileRead::Status status;
        } cases[] = {
            {file, 10, RegularFileRead::Read},
            {dir.filePath("link"), 10, RegularFileRead::Read},
            {file, 9, RegularFileRead::TooLarge},
            {dir.filePath("missing"), 10, RegularFileRead::Missing},
            {file + "/below", 10, RegularFileRead::Missing},
            {QString(), 10, RegularFileRead::Missing},
            {dir.path(), 10, RegularFileRead::NotRegular},
            {fifo, 10, RegularFileRead::NotRegular},
            {QStringLiteral("/dev/zero"), 10, RegularFileRead::NotRegular},
            {QStringLiteral("/dev/null"), 10, RegularFileRead::NotRegular},
        };
        for (const auto& c : cases) {
            const RegularFileRead read = ReadRegularFile(c.path, c.bound);
            QVERIFY2(read.status == c.status, qPrintable(c.path));
            // Only a full read hands out bytes: the file that is one byte too large gives none,
            // not its first nine.
            QCOMPARE(read.bytes,
                     c.status == RegularFileRead::Read ? QByteArray("0123456789") : QByteArray());
        }
    }

    void UnreadableFileIsTold() {
        // A file its reader may not read. Root reads every file, so as root
        // the read is made by a child that has given up root for nobody.
        QTemporaryDir dir;
        const QString file = dir.filePath("file");
        WriteBytes(file, "0123456789");
        // Write permission alone is left, so even the owner cannot open the file for reading.
        QVERIFY(QFile::setPermissions(file, QFile::WriteOwner));
        if (geteuid() != 0) {
            QCOMPARE(ReadRegularFile(file).status, RegularFileRead::Unreadable);
            return;
        }
        // The temporary folder is open to its owner only. The search right for others lets the
        // child reach the file, so that the refusal comes from the file's own mode and not from
        // the folder.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ExeOther));
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const uid_t nobody = 65534;
            // The group goes first: once setuid has given up root, the process may no longer
            // change its group. Exit code 100 tells of a failure to give up root.
            if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(100);
            // The status travels as the exit code. _exit runs no destructors, so the child's copy
            // of dir does not delete the folder while the parent still uses it.
            _exit(int(ReadRegularFile(file).status));
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        // A child killed by a signal has no exit code to compare.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), int(RegularFileRead::Unreadable));
    }

    // A new file gets the mode asked for, less the umask; a replaced one
    // keeps its own. A folder in the place of the file stays.
    void ReplaceKeepsOrSetsPermissions() {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.conf");
        // The umask belongs to the whole process, so it is fixed here to make the modes below
        // predictable and put back afterwards. Under 022 a mode of 0666 comes to 0644, while 0600
        // loses nothing.
        const mode_t mask = ::umask(022);
        QVERIFY(ReplaceFile(path, "one", 0600));
        QCOMPARE(ModeOf(path), mode_t(0600));
        QVERIFY(ReplaceFile(dir.filePath("plain"), "one"));
        QCOMPARE(ModeOf(dir.filePath("plain")), mode_t(0644));
        // 0640 is neither the 0600 asked for next nor the 0644 of a plain new file, so only a kept
        // mode can pass.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        QVERIFY(ReplaceFile(path, "two", 0600));
        QCOMPARE(ModeOf(path), mode_t(0640));
        ::umask(mask);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("two"));
        QVERIFY(QDir().mkdir(dir.filePath("folder")));
        QVERIFY(!ReplaceFile(dir.filePath("folder"), "x"));
        QVERIFY(QFileInfo(dir.filePath("folder")).isDir());
        // Missing parent folders are not created; the call reports failure instead.
        QVERIFY(!ReplaceFile(dir.filePath("no/such/file"), "x"));
    }

    // Set aside under the first free name, whatever the entry is; a link
    // moves as a link.
    void RenameAsideTakesAFreeName() {
        QTemporaryDir dir;
        const QString path = dir.filePath("state");
        WriteBytes(path, "first");
        QCOMPARE(RenameAside(path, ".damaged"), path + ".damaged");
        // The rename has freed the name, so a folder can now take it. With ".damaged" in use, the
        // next name tried is ".damaged-2".
        QVERIFY(QDir().mkpath(path + "/inside"));
        QCOMPARE(RenameAside(path, ".damaged"), path + ".damaged-2");
        // The target does not exist yet when the link is made. Were the link followed, the file
        // "target" would be moved and ".damaged-3" would be no link.
        QVERIFY(QFile::link(dir.filePath("target"), path));
        WriteBytes(dir.filePath("target"), "theirs");
        QCOMPARE(RenameAside(path, ".damaged"), path + ".damaged-3");
        QCOMPARE(ReadBytes(path + ".damaged"), QByteArray("first"));
        QVERIFY(QFileInfo(path + ".damaged-2/inside").isDir());
        QVERIFY(QFileInfo(path + ".damaged-3").isSymLink());
        QVERIFY(!QFileInfo::exists(path));
        // The three moves have left nothing at path, and an empty string says that nothing was set
        // aside.
        QCOMPARE(RenameAside(path, ".damaged"), QString());
    }

    // Each operation opens its file once, however many values it reads.
    void EachOperationReadsItsFileOnce() {
        QTemporaryDir program;
        // This comes before any of the files are made, so that they are written and looked for in
        // the temporary folder.
        platform::SetProgramFolder(program.path());
        const QString game = program.filePath("game.qtg");
        WriteGameFile(game, Currency::FromUnits(50));
        CreateTopTenFile();
        const QString language = program.filePath("LANGUAGE/STRINGS/TEST.LNG");
        WriteBytes(language, "[HEADER]\r\nAuthor=Ann\r\nVersion=2.1\r\n[MENU]\r\nNew=Neu\r\n");
        // The file on disk is TEST.LNG, so finding it takes a search that ignores case.
        LanguageFile = QStringLiteral("test.lng");

        const struct {
            const char* what;
            QString path;
            std::function<void()> operation;
        } operations[] = {
            {"opening a saved game", game,
             [&] { QCOMPARE(ReadGameFile(game).credit, Currency::FromUnits(50)); }},
            {"the Scores window", TopTenPath(),
             [] {
                 frmTopTen window;
                 window.InitForm();
             }},
            {"entering a score", TopTenPath(),
             [this] {
                 // The answer to the one prompt that entering a score raises. The check on the
                 // number of inputs below shows that the prompt came up, and so that the operation
                 // ran its course.
                 desktop->inputAnswers = {QStringLiteral("Ann")};
                 BestCredit = Currency::FromUnits(20);
                 CheckTopTen(nullptr);
                 QCOMPARE(desktop->inputs.size(), size_t(1));
             }},
            {"loading the texts", language,
             [] {
                 LoadLanguage();
                 QCOMPARE(Txt("MENU", "New"), QStringLiteral("Neu"));
             }},
            {"the translator card", language,
             [] {
                 frmTranslator card;
                 card.InitForm(QStringLiteral("test.lng"));
             }},
        };
        // Deviations are gathered, so that one operation's extra open does not hide those of the
        // operations after it.
        QStringList wrong;
        for (const auto& op : operations) {
            // Each operation gets a new counter, set up after the files were written, so neither
            // the preparation nor an earlier operation is counted.
            OpenCounter counter(op.path);
            op.operation();
            if (counter.Opens() != 1)
                wrong << QStringLiteral("%1: %2 opens").arg(op.what).arg(counter.Opens());
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestFileAccess)
#include "test_fileaccess.moc"
