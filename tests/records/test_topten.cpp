// The top-ten file: the default table, entering a score, where the file lives.

#include "platform/ScriptedPlatform.h"
#include "records/mdlVideoPoker.h"
#include "rules/mdlGameState.h"
#include "storage/mdlAPI.h"
#include "storage/mdlDeCrypt.h"
#include "tests/support/ProgramState.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using platform::ScopedScriptedPlatform;

namespace {

// Exercises the top-ten file on real files in temporary folders: creating the default table,
// ranking and entering a score, parsing scores and choosing the folder. init builds fresh program
// and user folders and a scripted platform for every test. A test then usually writes a table,
// sets BestCredit, queues the name to be typed and calls CheckTopTen, which finds the place, asks
// for the name and rewrites the file. Results are read back either as decoded rows or as raw
// stored hex, and expected tables are built from the same plain rows.
struct Row {
    QString score, name; // decoded
};

// A table file with the given plain rows, written as the game writes it.
QByteArray TableText(const QList<Row>& rows) {
    // Builds the exact bytes, with CRLF line ends and the score before the name in each row,
    // because some tests compare whole files byte for byte.
    QByteArray text = "[TOP TEN]\r\n";
    // The list counts from 0 but the keys from 1, so rows[0] is written under the keys for row 1.
    // Fewer than ten rows simply make a shorter table.
    for (int i = 0; i < rows.size(); ++i) {
        text +=
            TopTenScoreKey(i + 1).toLatin1() + '=' + TextToHex(rows[i].score).toLatin1() + "\r\n";
        text += TopTenNameKey(i + 1).toLatin1() + '=' + TextToHex(rows[i].name).toLatin1() + "\r\n";
    }
    return text;
}

// The fallback "missing" tells an absent key apart from one that is there with an empty value.
QString RawScore(const QString& path, int n) {
    return ReadIniString(TopTenSection, TopTenScoreKey(n), QStringLiteral("missing"), path);
}
QString RawName(const QString& path, int n) {
    return ReadIniString(TopTenSection, TopTenNameKey(n), QStringLiteral("missing"), path);
}
// For tests that care about the text. Those that care how the hex itself was written use RawScore
// and RawName.
Row ReadRow(const QString& path, int n) {
    return {HexToText(RawScore(path, n)), HexToText(RawName(path, n))};
}

// Scores 1000, 900, ..., 100 with the names P1 ... P10.
QList<Row> Descending() {
    QList<Row> rows;
    // Steps of 100 leave room between neighbours, so a test can place a score above, below or
    // exactly on a row.
    for (int n = 1; n <= 10; ++n)
        rows.append({QString::number(1100 - 100 * n), QStringLiteral("P%1").arg(n)});
    return rows;
}

// What a newly created table holds: ten equal rows, so any score above zero goes in at the top.
QList<Row> Defaults() {
    return QList<Row>(10, Row{QStringLiteral("0"), MakerText()});
}

} // namespace

class TestTopTen : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> program, userData;
    // Held by pointer so that init can create it after the program state is reset and cleanup can
    // drop it before the folders are replaced.
    std::unique_ptr<ScopedScriptedPlatform> scripted;
    QString programFile() const { return program->filePath(TopTenFileName); }
    // A game ends with the score raw over the descending table, the name "New" to answer.
    void EndWithScore(qint64 raw) {
        // Overwrites whatever table was there, so the outcome depends only on raw.
        WriteBytes(programFile(), TableText(Descending()));
        // Raw values count 1/10,000 of a unit: 850 units are 8,500,000.
        BestCredit = Currency::FromRaw(raw);
        // Queued beforehand because CheckTopTen asks for the name while it runs. If the score
        // doesn't make the table, the answer is left unused.
        p().inputAnswers.push_back(QStringLiteral("New"));
        CheckTopTen(nullptr);
    }
    // Worked out afresh on each call, since init points the user data folder somewhere else for
    // every test.
    QString userFile() const {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
            .filePath(TopTenFileName);
    }
    platform::ScriptedPlatform& p() { return scripted->platform; }

    // Expects at least ten rows in the list. A mismatch returns from this helper only, and the
    // calling test goes on with the failure recorded.
    void VerifyRows(const QString& path, const QList<Row>& expected) {
        for (int n = 1; n <= 10; ++n) {
            const Row row = ReadRow(path, n);
            QCOMPARE(row.score, expected[n - 1].score);
            QCOMPARE(row.name, expected[n - 1].name);
        }
        // An eleventh row would mean that the one pushed off the end had been written after all.
        QCOMPARE(RawScore(path, 11), QStringLiteral("missing"));
    }

  private slots:
    void init() {
        program = std::make_unique<QTemporaryDir>();
        userData = std::make_unique<QTemporaryDir>();
        QVERIFY(program->isValid() && userData->isValid());
        // On Linux the standard user data folder follows this variable, so it has to be set before
        // any path is looked up. It keeps the tests out of the real user's data.
        qputenv("XDG_DATA_HOME", userData->path().toLocal8Bit());
        ResetProgramState(program->path());
        scripted = std::make_unique<ScopedScriptedPlatform>();
    }
    // Runs after a failed test too, so what a test changed for the whole process or on disk is
    // undone either way.
    void cleanup() {
        scripted.reset();
        // One test takes away write access to this folder. Without it the temporary folder's
        // contents could not be deleted when init replaces it.
        QFile::setPermissions(program->path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The default locale belongs to the whole process, so the German one set by a test would
        // otherwise carry over to those after it.
        QLocale::setDefault(QLocale::c());
    }

    void CreateTopTenFile_writesTheDefaultTableInOrder() {
        CreateTopTenFile();
        QCOMPARE(TopTenPath(), programFile());
        // Keys SCORE 1, NAME 1, SCORE 2, ... with hex names and values.
        QCOMPARE(ReadBytes(programFile()), TableText(Defaults()));
        QVERIFY(ReadBytes(programFile()).contains("\r\n53434F5245203130=30\r\n"));
        QVERIFY(
            ReadBytes(programFile()).startsWith("[TOP TEN]\r\n53434F52452031=30\r\n4E414D452031="));

        // An existing file, whatever it holds, stays as it is.
        const QByteArray edited = TableText(Descending().mid(0, 3));
        // A table of only three rows shows that an existing file isn't topped up to ten either.
        WriteBytes(programFile(), edited);
        CreateTopTenFile();
        QCOMPARE(ReadBytes(programFile()), edited);

        // With the file gone the defaults are written again, so creation depends on the disk and
        // not on an earlier call.
        QVERIFY(QFile::remove(programFile()));
        CreateTopTenFile();
        QCOMPARE(ReadBytes(programFile()), TableText(Defaults()));
    }

    void CheckTopTen_noWinNoEntry() {
        // A best credit of zero ends the check early: nobody is asked for a name and not even the
        // default table is written.
        BestCredit = Currency();
        CheckTopTen(nullptr);
        QVERIFY(p().inputs.empty());
        QVERIFY(!QFile::exists(programFile()));
    }

    void CheckTopTen_defaultTableFirstScoreTakesTheTop() {
        // No file exists yet, so this also covers CheckTopTen starting from the default table on
        // its own.
        BestCredit = Currency::FromUnits(1);
        p().inputAnswers.push_back(QStringLiteral("Ann"));
        CheckTopTen(nullptr);

        QCOMPARE(p().inputs.size(), size_t(1));
        QCOMPARE(p().inputs[0].prompt,
                 QStringLiteral("Insert your name, you are in the position number 1"));
        QCOMPARE(p().inputs[0].title, AppTitle);
        QCOMPARE(p().inputs[0].suggested, MakerText());
        QList<Row> expected = Defaults();
        // The new row goes in front and the tenth falls off, so nine default rows remain below it.
        expected.prepend({QStringLiteral("1"), QStringLiteral("Ann")});
        expected.removeLast();
        VerifyRows(programFile(), expected);
    }

    void CheckTopTen_position_data() {
        QTest::addColumn<qint64>("scoreRaw"); // BestCredit in 1/10,000
        QTest::addColumn<int>("position");
        QTest::newRow("above all") << qint64(5000 * 10000) << 1;
        // A tie goes to the newcomer: 800 takes place 3 and the old 800 moves down to 4.
        QTest::newRow("equal to row 3 ranks before it") << qint64(800 * 10000) << 3;
        QTest::newRow("between rows 2 and 3") << qint64(850 * 10000) << 3;
        // 7,000,001 against row 4's 7,000,000. The smallest possible step decides, so scores must
        // not be rounded before they are compared.
        QTest::newRow("a fraction above row 4") << qint64(700 * 10000 + 1) << 4;
        // A tie with the last row is enough to get in, and the old row 10 drops out.
        QTest::newRow("equal to row 10") << qint64(100 * 10000) << 10;
    }
    void CheckTopTen_position() {
        QFETCH(qint64, scoreRaw);
        QFETCH(int, position);
        EndWithScore(scoreRaw);
        QCOMPARE(p().inputs.size(), size_t(1));
        QVERIFY(p().inputs[0].prompt.endsWith(QStringLiteral("number %1").arg(position)));
        QList<Row> expected = Descending();
        // Places count from 1 and the list from 0. Place 3 inserts at index 2, which pushes the
        // old third row down.
        expected.insert(position - 1, {BestCredit.ToPlainText(), QStringLiteral("New")});
        expected.removeLast();
        VerifyRows(programFile(), expected);
    }

    void CheckTopTen_noEntry_data() {
        QTest::addColumn<qint64>("scoreRaw");
        // 99.9999 units, or 999,999 raw, is one step short of row 10's 1,000,000.
        QTest::newRow("below all") << qint64(99 * 10000 + 9999);
    }
    void CheckTopTen_noEntry() {
        QFETCH(qint64, scoreRaw);
        EndWithScore(scoreRaw);
        QVERIFY(p().inputs.empty());
        // Compares all bytes: a score that misses the table must leave the file exactly as it was.
        QCOMPARE(ReadBytes(programFile()), TableText(Descending()));
    }

    void CheckTopTen_name_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("stored");
        QTest::newRow("cancel gives the maker text") << QString() << MakerText();
        // Only the first 20 characters are kept, so U to Y are lost. The next row shows that 20
        // itself is within the limit.
        QTest::newRow("25 characters keep 20") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY")
                                               << QStringLiteral("ABCDEFGHIJKLMNOPQRST");
        QTest::newRow("20 characters stay")
            << QStringLiteral("ABCDEFGHIJKLMNOPQRST") << QStringLiteral("ABCDEFGHIJKLMNOPQRST");
        QTest::newRow("code page letters")
            << QStringLiteral("Zo\u00EB M\u00FCller") << QStringLiteral("Zo\u00EB M\u00FCller");
        // A character the code page lacks is stored as a question mark, and the rest of the name
        // survives.
        QTest::newRow("outside the code page")
            << QStringLiteral("Li \u6F22") << QStringLiteral("Li ?");
        // Blanks are neither trimmed nor taken for a cancelled question.
        QTest::newRow("blanks are a name") << QStringLiteral("   ") << QStringLiteral("   ");
    }
    void CheckTopTen_name() {
        QFETCH(QString, answer);
        QFETCH(QString, stored);
        // With no file yet the table is all zeros, so this score lands in row 1, where the name is
        // read back.
        BestCredit = Currency::FromUnits(10);
        p().inputAnswers.push_back(answer);
        CheckTopTen(nullptr);
        QCOMPARE(ReadRow(programFile(), 1).name, stored);
    }

    void CheckTopTen_scoreWithPointInEveryLocale() {
        // German writes a decimal comma. A score stored as "12345,5" would no longer be read as a
        // number and would count as 0 in the next ranking.
        QLocale::setDefault(QLocale(QLocale::German));
        BestCredit = Currency::FromRaw(12345 * 10000 + 5000); // 12345.5
        CheckTopTen(nullptr);
        QCOMPARE(RawScore(programFile(), 1), TextToHex(QStringLiteral("12345.5")));
    }

    // Rows below the new one move down exactly as stored: odd hex stays odd,
    // missing values come down as "0" and the empty name.
    void CheckTopTen_movesRowsAsTheyStand() {
        WriteBytes(programFile(), "[TOP TEN]\r\n" + TopTenScoreKey(1).toLatin1() + "=333030\r\n" +
                                      TopTenNameKey(1).toLatin1() + "=4131\r\n" +
                                      TopTenScoreKey(2).toLatin1() + "=323030\r\n" +
                                      TopTenNameKey(2).toLatin1() + "=6a6f\r\n" +
                                      TopTenScoreKey(3).toLatin1() + "=313030\r\n");
        // 250 falls between the first two rows, so row 1 must stay untouched and everything from
        // row 2 on moves down by one.
        BestCredit = Currency::FromUnits(250);
        p().inputAnswers.push_back(QStringLiteral("New"));
        CheckTopTen(nullptr);

        QCOMPARE(RawScore(programFile(), 1), QStringLiteral("333030"));
        QCOMPARE(RawScore(programFile(), 2), TextToHex(QStringLiteral("250")));
        QCOMPARE(RawName(programFile(), 2), TextToHex(QStringLiteral("New")));
        QCOMPARE(RawScore(programFile(), 3), QStringLiteral("323030"));
        // The lower-case hex digits survive the move, so rows are copied as stored and not decoded
        // and written anew.
        QCOMPARE(RawName(programFile(), 3), QStringLiteral("6a6f"));
        QCOMPARE(RawScore(programFile(), 4), QStringLiteral("313030"));
        QCOMPARE(RawName(programFile(), 4), QString()); // NAME 3 was missing
        // This was row 4, which the file never had. The gaps are filled down to row 10, so the
        // table is complete afterwards.
        QCOMPARE(RawScore(programFile(), 5), QStringLiteral("30"));
        QCOMPARE(RawName(programFile(), 5), QString());
        QCOMPARE(RawScore(programFile(), 10), QStringLiteral("30"));
    }

    // A hand-edited score that is no number counts as 0, so a real score passes it.
    void CheckTopTen_scoreThatIsNoNumber_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("words") << QStringLiteral("lots");
        // Reading only the leading digits would give 950 and keep the new score below this row.
        QTest::newRow("a number followed by words") << QStringLiteral("950 points");
        QTest::newRow("too large for a currency value") << QStringLiteral("99999999999999999999");
        QTest::newRow("decimal comma") << QStringLiteral("950,5");
    }
    void CheckTopTen_scoreThatIsNoNumber() {
        QFETCH(QString, stored);
        QList<Row> rows = Descending();
        rows[1].score = stored; // row 2, between 1000 and 800
        WriteBytes(programFile(), TableText(rows));
        // One unit is less than any readable score in the table, so the only row it can pass is
        // the altered one, at place 2.
        BestCredit = Currency::FromUnits(1);
        p().inputAnswers.push_back(QStringLiteral("Low"));
        CheckTopTen(nullptr);

        QVERIFY(p().inputs[0].prompt.endsWith(QStringLiteral("number 2")));
        QCOMPARE(ReadRow(programFile(), 2).score, QStringLiteral("1"));
        // The odd text moves down unchanged; counting it as 0 affects the ranking, not the file.
        QCOMPARE(ReadRow(programFile(), 3).score, stored);
    }

    void TopTenScoreValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("raw");
        QTest::newRow("whole") << QStringLiteral("1234") << qint64(12340000);
        QTest::newRow("fraction") << QStringLiteral("12.5") << qint64(125000);
        QTest::newRow("blanks around") << QStringLiteral(" 7 ") << qint64(70000);
        QTest::newRow("negative") << QStringLiteral("-3") << qint64(-30000);
    }
    void TopTenScoreValue() {
        QFETCH(QString, text);
        QFETCH(qint64, raw);
        // The leading colons are needed: inside the class the plain name means this test method,
        // which hides the function being tested.
        const auto value = ::TopTenScoreValue(text);
        QVERIFY(value.has_value());
        QCOMPARE(value->Raw(), raw);
    }

    void TopTenScoreValue_notANumber_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("point alone") << QStringLiteral(".");
        // A thousands comma is refused like a decimal comma, so the text can't be mistaken for 1.5
        // or for 1500.
        QTest::newRow("grouped") << QStringLiteral("1,500");
    }
    void TopTenScoreValue_notANumber() {
        QFETCH(QString, text);
        QVERIFY(!::TopTenScoreValue(text).has_value());
    }

    void TopTenPath_programFolderFindsAnyLetterCase() {
        // The name is in small letters, and the path found must be this very file, not a second
        // one beside it on a case-sensitive disk.
        WriteBytes(program->filePath(QStringLiteral("scores.t10")), TableText(Descending()));
        QCOMPARE(QFileInfo(TopTenPath()).fileName(), QStringLiteral("scores.t10"));
        BestCredit = Currency::FromUnits(5000);
        CheckTopTen(nullptr);
        QCOMPARE(ReadRow(program->filePath(QStringLiteral("scores.t10")), 1).score,
                 QStringLiteral("5000"));
    }

    // A program folder the player cannot write (a system-wide install).
    void TopTenPath_unwritableProgramFolderUsesTheUserDataFolder() {
        // A folder that cannot be created stands for one without write access,
        // which holds for every user, root included.
        WriteBytes(program->filePath(QStringLiteral("plain-file")), "x");
        // A path beneath an ordinary file can't be created as a folder, whoever runs the test.
        platform::SetProgramFolder(program->filePath(QStringLiteral("plain-file/lib")));
        // Makes sure the changed environment variable took effect before anything is written to
        // the user folder.
        QVERIFY(userFile().startsWith(userData->path()));
        QCOMPARE(TopTenPath(), userFile());

        BestCredit = Currency::FromUnits(42);
        p().inputAnswers.push_back(QStringLiteral("Ann"));
        CheckTopTen(nullptr);
        QList<Row> expected = Defaults();
        expected.prepend({QStringLiteral("42"), QStringLiteral("Ann")});
        expected.removeLast();
        VerifyRows(userFile(), expected);
    }

    void TopTenPath_readOnlyProgramFolderKeepsItsScores() {
        const QByteArray shipped = TableText(Descending());
        WriteBytes(programFile(), shipped);
        // Only the folder loses write access, so the table in it can still be read.
        QVERIFY(QFile::setPermissions(program->path(), QFile::ReadOwner | QFile::ExeOwner));
        {
            // Root may write in spite of the permissions. The probe finds that out by trying, and
            // the test is skipped because its condition can't be set up.
            QFile probe(program->filePath(QStringLiteral("probe")));
            if (probe.open(QIODevice::WriteOnly))
                QSKIP("permissions do not stop this user's writes (root)");
        }
        // Asking for the path is also what makes the copy, so this line has to come before the
        // user's file is read.
        QCOMPARE(TopTenPath(), userFile());
        QCOMPARE(ReadBytes(userFile()), shipped); // copied once, scores kept

        BestCredit = Currency::FromUnits(5000);
        CheckTopTen(nullptr);
        // The new score sits above the shipped 1000 in the user's copy, while the program's own
        // file keeps its bytes.
        QCOMPARE(ReadRow(userFile(), 1).score, QStringLiteral("5000"));
        QCOMPARE(ReadRow(userFile(), 2).score, QStringLiteral("1000"));
        QCOMPARE(ReadBytes(programFile()), shipped);
        // The player's own file is not replaced by the program's again.
        QCOMPARE(TopTenPath(), userFile());
        // A second copy would have put 1000 back in the first row and lost the score just entered.
        QCOMPARE(ReadRow(userFile(), 1).score, QStringLiteral("5000"));
    }
};

QTEST_MAIN(TestTopTen)
#include "test_topten.moc"
