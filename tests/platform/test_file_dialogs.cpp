// The real file dialogs beside what stands in Qt's own settings file of
// their history: a FIFO there must not hold the game, and the dialogs
// neither read nor write that file, nor leave a lock beside it.

#include "platform/QtPlatform.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <sys/stat.h>

using platform::FileDialogOptions;
using platform::QtPlatform;

class TestFileDialogs : public QObject {
    Q_OBJECT
    QTemporaryDir m_config;
    QString m_history;

    QStringList Entries() const {
        return QDir(m_config.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }

  private slots:
    void initTestCase() {
        // Qt takes the folder of its settings from the environment once per process.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        m_history = m_config.filePath(QStringLiteral("QtProject.conf"));
    }
    void init() {
        QFile::remove(m_history);
        QCOMPARE(Entries(), QStringList());
    }

    void dialogsLeaveQtsHistoryAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("save");
        for (const bool save : {false, true}) {
            const char* which = save ? "save" : "open";
            QTest::addRow("%s beside a fifo", which) << "fifo" << save;
            QTest::addRow("%s beside a history", which) << "file" << save;
            QTest::addRow("%s beside none", which) << "none" << save;
        }
    }
    void dialogsLeaveQtsHistoryAlone() {
        QFETCH(QString, kind);
        QFETCH(bool, save);
        const QByteArray history = "[FileDialog]\nhistory=file:///elsewhere\nviewMode=Detail\n";
        if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(m_history).constData(), 0600), 0);
        if (kind == "file") WriteBytes(m_history, history);
        const QStringList before = Entries();

        QWidget owner;
        bool shown = false;
        // Closes the dialog once it is up, however long it takes to show.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&shown] {
            if (QWidget* dialog = QApplication::activeModalWidget(); dialog && !shown) {
                shown = true;
                dialog->close();
            }
        });
        closer.start(10);
        QtPlatform desktop;
        const FileDialogOptions options{QStringLiteral("Games (*.qtg)"), m_config.path(), !save};
        const std::optional<QString> chosen = save ? desktop.SaveFileDialog(&owner, options)
                                                   : desktop.OpenFileDialog(&owner, options);
        QVERIFY(shown);
        QVERIFY(!chosen);
        QCOMPARE(Entries(), before);
        struct stat st {};
        if (kind == "fifo") {
            QCOMPARE(::lstat(QFile::encodeName(m_history).constData(), &st), 0);
            QVERIFY(S_ISFIFO(st.st_mode));
        }
        if (kind == "file") QCOMPARE(ReadBytes(m_history), history);
    }
};

QTEST_MAIN(TestFileDialogs)
#include "test_file_dialogs.moc"
