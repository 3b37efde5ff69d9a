// Paths under the program folder found without regard to letter case.

#include "platform/Platform.h"
#include "storage/ProgramPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks that a path given in any letter case, with slashes or backslashes, comes back spelled as
// it is on disk. A small tree is built once in a temporary folder, which serves as the program
// folder until the last test has run. Each row then goes through both ResolveProgramPath and
// ResolvePathNoCase, which must agree.
class TestProgramPath : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_oldFolder;

    void Touch(const QString& relative) {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

  private slots:
    void initTestCase() {
        Touch("LANGUAGE/STRINGS/ENGLISH.LNG");
        Touch("LANGUAGE/STRINGS/German.lng");
        Touch("Sound/BET/01.WAV");
        // Three folders whose names differ only in case, so the tree needs a file system that
        // tells case apart.
        Touch("Twins/data.txt");
        Touch("twins/DATA.TXT");
        Touch("TWINS/x.txt");
        m_oldFolder = platform::ProgramFolder();
        platform::SetProgramFolder(m_dir.path());
    }
    void cleanupTestCase() { platform::SetProgramFolder(m_oldFolder); }

    void Resolve_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("expected"); // under the folder
        QTest::newRow("exact") << "LANGUAGE/STRINGS/ENGLISH.LNG"
                               << "LANGUAGE/STRINGS/ENGLISH.LNG";
        QTest::newRow("lower case") << "language/strings/english.lng"
                                    << "LANGUAGE/STRINGS/ENGLISH.LNG";
        QTest::newRow("mixed, backslashes") << "Language\\Strings\\GERMAN.LNG"
                                            << "LANGUAGE/STRINGS/German.lng";
        QTest::newRow("doubled separators") << "SOUND//bet/01.wav"
                                            << "Sound/BET/01.WAV";
        QTest::newRow("folder only") << "sound/bet"
                                     << "Sound/BET";
        QTest::newRow("missing file kept as given") << "language/strings/French.lng"
                                                    << "LANGUAGE/STRINGS/French.lng";
        // Only LANGUAGE exists here, so nothing after it can be matched and
        // help/english/INDEX.HTML comes back untouched.
        QTest::newRow("missing folder: the rest as given") << "LANGUAGE/help/english/INDEX.HTML"
                                                           << "LANGUAGE/help/english/INDEX.HTML";
        QTest::newRow("exact match preferred") << "twins/DATA.TXT"
                                               << "twins/DATA.TXT";
        QTest::newRow("exact match preferred 2") << "Twins/data.txt"
                                                 << "Twins/data.txt";
        // Three folders match TWINS without regard to case; the exact one wins, and inside it
        // X.TXT finds x.txt.
        QTest::newRow("case-blind under an exact folder") << "TWINS/X.TXT"
                                                          << "TWINS/x.txt";
        QTest::newRow("empty") << ""
                               << "";
    }
    void Resolve() {
        QFETCH(QString, relative);
        QFETCH(QString, expected);
        // An empty path gives the folder itself, with no slash at the end.
        const QString want = expected.isEmpty() ? m_dir.path() : m_dir.path() + "/" + expected;
        QCOMPARE(ResolveProgramPath(relative), want);
        // The base ends in a slash here, and the result must not double it.
        QCOMPARE(ResolvePathNoCase(m_dir.path() + "/", relative), want);
    }

    void ResolvedPathOpens() {
        // The disk has German.lng, so where case counts the path asked for would not open by
        // itself.
        QVERIFY(QFile::exists(ResolveProgramPath("language/strings/german.LNG")));
    }
};

QTEST_GUILESS_MAIN(TestProgramPath)
#include "test_programpath.moc"
