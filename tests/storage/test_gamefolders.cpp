// The file dialogs' state file: whatever holds its name that cannot be a
// state file of the game's gives way to one, and a link there is never
// followed, neither read nor written through.

#include "storage/GameFolders.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

// Plants something unfit under the name of the state file, asks for the dialog folder, remembers a
// game and asks again. The first answer must not come from what was planted, the second must be
// the game's folder. All paths lie in one temporary home shared by the rows, so init clears it
// before each.
class TestGameFolders : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;
    QString m_state, m_games, m_elsewhere;

  private slots:
    void initTestCase() {
        // Both variables are set before the path is asked for, so that it falls inside the
        // temporary home. The check on its start keeps the later removal of its folder away from a
        // real home.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
        m_state = GameFoldersStatePath();
        QVERIFY(m_state.startsWith(m_home.path()));
        m_games = m_home.filePath(QStringLiteral("games"));
        m_elsewhere = m_home.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(m_games) && QDir().mkpath(m_elsewhere));
    }
    void init() {
        // Takes away the state file's whole folder, and with it whatever an earlier row planted or
        // had set aside there. The notes file lies outside it and goes separately.
        QDir(QFileInfo(m_state).path()).removeRecursively();
        QVERIFY(QDir().mkpath(QFileInfo(m_state).path()));
        QFile::remove(m_home.filePath(QStringLiteral("notes")));
    }

    void StrangeStateGivesWay_data() {
        QTest::addColumn<QString>("planted");
        QTest::newRow("link to a file of the player's") << "link";
        QTest::newRow("link to nothing yet") << "dangling link";
        QTest::newRow("over its bound") << "large";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("folder") << "folder";
    }
    void StrangeStateGivesWay() {
        QFETCH(QString, planted);
        const QString notes = m_home.filePath(QStringLiteral("notes"));
        // The player's file reads as a state file itself: followed, it would
        // send the dialogs elsewhere.
        const QByteArray theirs =
            "[File Dialogs]\nLast Folder=" + QFile::encodeName(m_elsewhere) + "\nmy own lines\n";
        if (planted == QLatin1String("link")) {
            WriteBytes(notes, theirs);
            QVERIFY(QFile::link(notes, m_state));
        } else if (planted == QLatin1String("dangling link")) {
            QVERIFY(QFile::link(notes, m_state));
        } else if (planted == QLatin1String("large")) {
            WriteBytes(m_state, theirs);
            // 65537 bytes, one over 64 KiB. Growing the file pads its end and leaves its first
            // lines readable, so only the size speaks against it.
            QVERIFY(QFile::resize(m_state, 64 * 1024 + 1));
        } else if (planted == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(m_state).constData(), 0600), 0);
        } else {
            WriteBytes(m_state + QStringLiteral("/inside"), theirs);
        }
        // Only the planted folder is ruled out here; which folder is offered instead is left open.
        QCOMPARE(SaveDialogFolder() == m_elsewhere, false);

        // The folder part of the path is what is remembered: ".../games/a.qtg" gives ".../games".
        // The game file itself need not exist.
        RememberGameFolder(m_games + QStringLiteral("/a.qtg"));
        const QFileInfo state(m_state);
        QVERIFY(state.isFile() && !state.isSymLink());
        QCOMPARE(SaveDialogFolder(), m_games);
        if (planted == QLatin1String("link")) QCOMPARE(ReadBytes(notes), theirs);
        // Writing through the dangling link would have created the notes file.
        if (planted == QLatin1String("dangling link")) QVERIFY(!QFileInfo::exists(notes));
        // A folder is moved aside with its contents, not deleted.
        if (planted == QLatin1String("folder"))
            QCOMPARE(ReadBytes(m_state + QStringLiteral(".damaged/inside")), theirs);
    }
};

QTEST_GUILESS_MAIN(TestGameFolders)
#include "test_gamefolders.moc"
