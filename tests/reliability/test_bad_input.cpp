// The worst files a player can hand each reader: what the game makes of
// them. Always a clear refusal or the defaults (or, for a sound file with odd
// line ends or code-page bytes, its texts); never a crash, a hang or a
// changed file.

#include "controls/clsPicture.h"
#include "language/frmTranslator.h"
#include "language/mdlLanguage.h"
#include "platform/ScriptedPlatform.h"
#include "records/frmTopTen.h"
#include "records/mdlVideoPoker.h"
#include "rules/mdlGameState.h"
#include "storage/AnsiCodePage.h"
#include "storage/FileAccess.h"
#include "storage/mdlAPI.h"
#include "storage/mdlDeCrypt.h"
#include "storage/mdlSavedGame.h"
#include "tests/support/ProgramState.h"
#include "tests/support/TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// Bytes the Windows-1252 code page has no character for.
const QByteArray Unmapped("\x81\x8D\x8F\x90\x9D");
constexpr qsizetype Huge = 10 * 1024 * 1024;

// What a reader should make of a file.
enum class Outcome {
    Defaults, // nothing of the file is used
    Proper,   // the file reads as its proper content
    Partial,  // a cut file: each text its proper one, its default, or the cut line's start
};

struct BadFile {
    const char* name;
    QByteArray bytes;
    Outcome outcome;
};

QByteArray ToCrOnly(QByteArray b) {
    return b.replace("\r\n", "\r");
}
QByteArray ToLfOnly(QByteArray b) {
    return b.replace("\r\n", "\n");
}
QByteArray NulAtLineStarts(QByteArray b) {
    const QByteArray nul(1, '\0');
    return nul + b.replace("\r\n", "\r\n" + nul);
}

QByteArray RandomBytes(qsizetype n) {
    QRandomGenerator random(7);
    QByteArray b(n, '\0');
    random.fillRange(reinterpret_cast<quint32*>(b.data()), n / 4);
    return b;
}

// Sections and keys of names no reader asks for (10,000 lines), built once.
const QByteArray& HugeJunk() {
    static const QByteArray junk = [] {
        QByteArray b;
        b.reserve(Huge + 64);
        for (int n = 0; b.size() < Huge; ++n)
            b += "[junk " + QByteArray::number(n % 97) + "]\r\nkey " + QByteArray::number(n) + "=" +
                 QByteArray(1000, 'v') + "\r\n";
        return b;
    }();
    return junk;
}

// The files every reader meets, built from that reader's proper file.
QList<BadFile> BadFilesFrom(const QByteArray& proper) {
    return {
        {"empty", QByteArray(), Outcome::Defaults},
        {"binary", RandomBytes(64 * 1024), Outcome::Defaults},
        {"all NUL", QByteArray(1024 * 1024, '\0'), Outcome::Defaults},
        {"NUL at every line start", NulAtLineStarts(proper), Outcome::Defaults},
        {"unmapped code-page bytes only", Unmapped.repeated(1000), Outcome::Defaults},
        {"truncated", proper.left(proper.size() * 3 / 5), Outcome::Partial},
        {"CR-only line ends", ToCrOnly(proper), Outcome::Proper},
        {"LF-only line ends", ToLfOnly(proper), Outcome::Proper},
        {"proper after huge junk", HugeJunk() + proper, Outcome::Proper},
        {"huge single line", QByteArray(Huge, 'x'), Outcome::Defaults},
        {"huge junk", HugeJunk(), Outcome::Defaults},
    };
}

// Compares what a reader made of a file with its proper and default texts.
void CompareOutcome(Outcome outcome, const QStringList& got, const QStringList& proper,
                    const QStringList& defaults) {
    QCOMPARE(got.size(), proper.size());
    switch (outcome) {
    case Outcome::Defaults:
        QCOMPARE(got, defaults);
        break;
    case Outcome::Proper:
        QCOMPARE(got, proper);
        break;
    case Outcome::Partial: {
        int properCount = 0, defaultCount = 0;
        for (qsizetype i = 0; i < got.size(); ++i) {
            if (got[i] == proper[i])
                ++properCount;
            else if (got[i] == defaults[i])
                ++defaultCount;
            else
                QVERIFY2(proper[i].startsWith(got[i]), qPrintable(got[i]));
        }
        QVERIFY(properCount > 0);
        QVERIFY(defaultCount > 0);
        break;
    }
    }
}

// The bad files built from proper, those whose outcome passes keep.
void AddRows(
    const QByteArray& proper, bool (*keep)(Outcome) = [](Outcome) { return true; }) {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Outcome>("outcome");
    for (const BadFile& f : BadFilesFrom(proper))
        if (keep(f.outcome)) QTest::newRow(f.name) << f.bytes << f.outcome;
}
bool Whole(Outcome outcome) {
    return outcome != Outcome::Partial;
}
bool Cut(Outcome outcome) {
    return outcome == Outcome::Partial;
}

// The language file: every key of the string table translated.
QByteArray ProperLanguage(const QByteArray& suffix = QByteArray()) {
    QByteArray b = "[HEADER]\r\nAuthor=Ann" + suffix + "\r\nLanguage=Esperanto" + suffix +
                   "\r\nVersion=2.1\r\nLast Update=2026-12-21" + suffix + "\r\n";
    const char* section = "";
    for (const StringKey& k : StringKeys) {
        if (qstrcmp(section, k.section) != 0) {
            section = k.section;
            b += "\r\n[" + QByteArray(section) + "]\r\n";
        }
        b += QByteArray(k.key) + "=T:" + k.key + suffix + "\r\n";
    }
    return b;
}
QStringList LanguageTexts(const QString& suffix, bool defaults) {
    QStringList texts;
    for (const StringKey& k : StringKeys)
        texts << (defaults ? QString::fromUtf8(k.defaultText)
                           : QStringLiteral("T:") + k.key + suffix);
    return texts;
}
QStringList CurrentTexts() {
    QStringList texts;
    for (const StringKey& k : StringKeys)
        texts << Txt(k.section, k.key);
    return texts;
}

// The top-ten file: ten rows, scores 950 down to 50, names P1 to P10.
QByteArray ProperTopTen(const QByteArray& nameSuffixHex = QByteArray()) {
    QByteArray b = "[TOP TEN]\r\n";
    for (int n = 1; n <= TopTenRows; ++n) {
        b += ToAnsi(TopTenScoreKey(n)) + "=" + ToAnsi(TextToHex(QString::number(1050 - 100 * n))) +
             "\r\n";
        b += ToAnsi(TopTenNameKey(n)) + "=" + ToAnsi(TextToHex(QStringLiteral("P%1").arg(n))) +
             nameSuffixHex + "\r\n";
    }
    return b;
}
QStringList TopTenShown(bool defaults, const QString& nameSuffix = QString()) {
    QStringList rows;
    for (int n = 1; n <= TopTenRows; ++n)
        rows << (defaults
                     ? QLatin1Char(' ') + MakerText() + QStringLiteral("|0 ")
                     : QStringLiteral(" P%1%2|%3 ").arg(n).arg(nameSuffix).arg(1050 - 100 * n));
    return rows;
}
QStringList WindowRows() {
    frmTopTen window;
    window.InitForm();
    QStringList rows;
    for (int i = 0; i < TopTenRows; ++i)
        rows << window.lblName[size_t(i)]->text() + QLatin1Char('|') +
                    window.lblScore[size_t(i)]->text();
    return rows;
}

// Things in the place of a file that no reader may read.
enum class Planted { Fifo, LinkToDevice, Folder, OverTheBound };

// Plants kind at path; the file over the bound begins with proper, what a
// file there would properly hold.
void Plant(const QString& path, Planted kind, const QByteArray& proper) {
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Planted::Fifo:
        if (::mkfifo(name.constData(), 0600) != 0) qFatal("mkfifo %s", name.constData());
        break;
    case Planted::LinkToDevice:
        if (!QFile::link(QStringLiteral("/dev/zero"), path)) qFatal("link %s", name.constData());
        break;
    case Planted::Folder:
        if (!QDir().mkdir(path)) qFatal("mkdir %s", name.constData());
        break;
    case Planted::OverTheBound:
        WriteBytes(path, proper + QByteArray(MaxOutsideFileBytes + 1 - proper.size(), '\n'));
        break;
    }
}

bool StillPlanted(const QString& path, Planted kind, const QByteArray& proper) {
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return false;
    switch (kind) {
    case Planted::Fifo:
        return S_ISFIFO(st.st_mode);
    case Planted::LinkToDevice:
        return QFileInfo(path).symLinkTarget() == QLatin1String("/dev/zero");
    case Planted::Folder:
        return S_ISDIR(st.st_mode);
    case Planted::OverTheBound:
        return st.st_size == MaxOutsideFileBytes + 1 && ReadBytes(path).startsWith(proper);
    }
    return false;
}

QByteArray ProperPicture() {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG")) qFatal("no JPEG writer");
    return jpeg;
}

} // namespace

Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Planted)

class TestBadInput : public QObject {
    Q_OBJECT

    platform::ScopedScriptedPlatform desktop;
    QTemporaryDir program;
    QByteArray properGame; // a saved game of credit 50

    // The translator's card of a language file of bytes, its picture a file that is no picture.
    std::unique_ptr<frmTranslator> OpenCard(const QByteArray& bytes) {
        WriteBytes(BadLanguagePath(), bytes);
        WriteBytes(program.filePath(QStringLiteral("LANGUAGE/HELP/bad/AUTHOR.JPG")),
                   bytes.left(4096));
        auto card = std::make_unique<frmTranslator>();
        card->InitForm(QStringLiteral("bad.lng"));
        return card;
    }
    QString BadLanguagePath() const {
        return program.filePath(QStringLiteral("LANGUAGE/STRINGS/BAD.LNG"));
    }

    // The end of a game enters its score into whatever the file holds, at the
    // top; rows are the rows shown then.
    void EnterATopScore(const QByteArray& bytes, QStringList& rows) {
        WriteBytes(program.filePath(TopTenFileName), bytes);
        desktop->inputAnswers = {QStringLiteral("New")};
        BestCredit = Currency::FromUnits(999);
        CheckTopTen(nullptr);
        QCOMPARE(desktop->inputs.size(), size_t(1));
        QVERIFY(desktop->inputs.back().prompt.endsWith(QStringLiteral(" 1")));
        desktop->ClearRecords();
        rows = WindowRows();
        QCOMPARE(rows[0], QStringLiteral(" New|999 "));
    }

    // Saving over the file at path gives a game that opens.
    void SaveOverAndOpen(const QString& path) {
        WriteGameFile(path, Currency::FromUnits(75));
        const SavedGameCheck saved = ReadGameFile(path);
        QCOMPARE(int(saved.status), int(SavedGameCheck::Valid));
        QCOMPARE(saved.credit, Currency::FromUnits(75));
    }

  private slots:
    void initTestCase() {
        platform::SetProgramFolder(program.path());
        const QString path = program.filePath(QStringLiteral("proper.qtg"));
        WriteGameFile(path, Currency::FromUnits(50));
        properGame = ReadBytes(path);
        QFile::remove(path);
        QVERIFY(properGame.contains("\r\n"));
    }
    void cleanupTestCase() { ResetProgramState(); }
    void cleanup() {
        ResetProgramState(program.path());
        desktop->inputAnswers.clear();
    }

    void languageFile_data() {
        AddRows(ProperLanguage());
        QTest::newRow("unmapped code-page bytes in the texts")
            << ProperLanguage(Unmapped) << Outcome::Proper;
    }
    void languageFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(Outcome, outcome);
        const QString path =
            WriteBytes(program.filePath(QStringLiteral("LANGUAGE/STRINGS/BAD.LNG")), bytes);
        LanguageFile = QStringLiteral("bad.lng");
        LoadLanguage();
        const QString suffix = bytes.contains(Unmapped + "\r\n") ? FromAnsi(Unmapped) : QString();
        CompareOutcome(outcome, CurrentTexts(), LanguageTexts(suffix, false),
                       LanguageTexts(suffix, true));
        QCOMPARE(ReadBytes(path), bytes);
    }

    void translatorCard_data() {
        AddRows(ProperLanguage(), Whole);
        QTest::newRow("unmapped code-page bytes in the texts")
            << ProperLanguage(Unmapped) << Outcome::Proper;
    }
    void translatorCard() {
        QFETCH(QByteArray, bytes);
        QFETCH(Outcome, outcome);
        const auto card = OpenCard(bytes);
        const QString s = bytes.contains(Unmapped + "\r\n") ? FromAnsi(Unmapped) : QString();
        CompareOutcome(
            outcome,
            {card->lblName->text(), card->lblLanguage->text(), card->lblLastUpdate->text()},
            {"Ann" + s, "Esperanto" + s + " (v2.1)", "2026-12-21" + s},
            {QString(), QStringLiteral(" (v1.0)"), QString()});
        QVERIFY(!card->imgAuthor->HasPicture());
        QCOMPARE(ReadBytes(BadLanguagePath()), bytes);
    }

    void translatorCardOfACutFile_data() { AddRows(ProperLanguage(), Cut); }
    void translatorCardOfACutFile() {
        QFETCH(QByteArray, bytes);
        const auto card = OpenCard(bytes);
        // The HEADER stands first and whole in the cut file.
        QCOMPARE(card->lblName->text(), QStringLiteral("Ann"));
        QVERIFY(!card->imgAuthor->HasPicture());
        QCOMPARE(ReadBytes(BadLanguagePath()), bytes);
    }

    void topTenWindow_data() {
        AddRows(ProperTopTen());
        QTest::newRow("unmapped code-page bytes in the names")
            << ProperTopTen(ToAnsi(TextToHex(FromAnsi(Unmapped)))) << Outcome::Proper;
    }
    void topTenWindow() {
        QFETCH(QByteArray, bytes);
        QFETCH(Outcome, outcome);
        const QString path = WriteBytes(program.filePath(TopTenFileName), bytes);
        QCOMPARE(TopTenPath(), path);
        const QString s =
            bytes.contains(ToAnsi(TextToHex(FromAnsi(Unmapped)))) ? FromAnsi(Unmapped) : QString();
        CompareOutcome(outcome, WindowRows(), TopTenShown(false, s), TopTenShown(true));
        QCOMPARE(ReadBytes(path), bytes);
    }

    void topTenEntry_data() { AddRows(ProperTopTen(), Whole); }
    void topTenEntry() {
        QFETCH(QByteArray, bytes);
        QFETCH(Outcome, outcome);
        QStringList rows;
        EnterATopScore(bytes, rows);
        // Rows the file lacked move down as score 0 with an empty name.
        CompareOutcome(outcome, rows.mid(1), TopTenShown(false).mid(0, 9),
                       QStringList(9, QStringLiteral(" |0 ")));
    }

    void topTenEntryIntoACutFile_data() { AddRows(ProperTopTen(), Cut); }
    void topTenEntryIntoACutFile() {
        QFETCH(QByteArray, bytes);
        QStringList rows;
        EnterATopScore(bytes, rows);
        // Below the new score, the rows the cut file still holds whole, then
        // score 0 with an empty name where it was cut.
        CompareOutcome(Outcome::Partial, rows.mid(1), TopTenShown(false).mid(0, 9),
                       QStringList(9, QStringLiteral(" |0 ")));
    }

    void savedGame_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        const int corrupted = SavedGameCheck::Corrupted;
        for (const BadFile& f : BadFilesFrom(properGame))
            if (f.outcome != Outcome::Proper) QTest::newRow(f.name) << f.bytes << corrupted;
        const QByteArray creditKey = ToAnsi(TextToHex(QStringLiteral("Credit")));
        const qsizetype valueAt = properGame.indexOf(creditKey + "=") + creditKey.size() + 1;
        QByteArray unmapped = properGame;
        unmapped.insert(valueAt, Unmapped);
        QTest::newRow("unmapped code-page bytes in the credit") << unmapped << corrupted;

        // Only the first 254 characters of a value are read: a long credit
        // reads as a different one and the signature no longer fits...
        QByteArray longCredit = properGame;
        longCredit.insert(valueAt, QByteArray(10000 - 4, '3'));
        QTest::newRow("10,000-character credit") << longCredit << corrupted;
        // ...and one signed over what is read is a number no currency holds.
        const QString read = QString(254, QLatin1Char('3'));
        const QStringList values{read, ToAnsi(TextToHex(QStringLiteral("x"))), QStringLiteral("0"),
                                 QStringLiteral("0")};
        QByteArray signedLong = "[QUINTALOR]\r\n" + creditKey + "=" + QByteArray(10000, '3') +
                                "\r\n" + ToAnsi(TextToHex(QStringLiteral("Date"))) + "=" +
                                ToAnsi(values[1]) + "\r\n" +
                                ToAnsi(TextToHex(QStringLiteral("Signature"))) + "=" +
                                ToAnsi(ComputeSignature(values)) + "\r\n";
        QTest::newRow("10,000-character credit, signed")
            << signedLong << int(SavedGameCheck::Unusable);
    }
    void savedGame() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        const QString path = WriteBytes(program.filePath(QStringLiteral("bad.qtg")), bytes);
        QCOMPARE(int(ReadGameFile(path).status), status);
        QCOMPARE(ReadBytes(path), bytes);
        SaveOverAndOpen(path);
    }

    // A proper game after huge junk or with odd line ends still opens.
    void savedGameThatOpens_data() {
        QTest::addColumn<QByteArray>("bytes");
        for (const BadFile& f : BadFilesFrom(properGame))
            if (f.outcome == Outcome::Proper) QTest::newRow(f.name) << f.bytes;
        QTest::newRow("10,000-character signature") // the first signature wins
            << properGame + "\r\n" + ToAnsi(TextToHex(QStringLiteral("Signature"))) + "=" +
                   QByteArray(10000, 'C');
    }
    void savedGameThatOpens() {
        QFETCH(QByteArray, bytes);
        const QString path = WriteBytes(program.filePath(QStringLiteral("bad.qtg")), bytes);
        const SavedGameCheck check = ReadGameFile(path);
        QCOMPARE(int(check.status), int(SavedGameCheck::Valid));
        QCOMPARE(check.credit, Currency::FromUnits(50));
        QCOMPARE(ReadBytes(path), bytes);
        SaveOverAndOpen(path);
    }

    void notRegularFiles_data() {
        QTest::addColumn<Planted>("kind");
        QTest::newRow("FIFO") << Planted::Fifo;
        QTest::newRow("link to a device") << Planted::LinkToDevice;
        QTest::newRow("folder") << Planted::Folder;
        QTest::newRow("proper file over the size bound") << Planted::OverTheBound;
    }
    // Every reader meets the thing at once and reads it as a missing file,
    // and no writer replaces it.
    void notRegularFiles() {
        QFETCH(Planted, kind);
        QTemporaryDir folder;
        platform::SetProgramFolder(folder.path());
        const QList<std::pair<QString, QByteArray>> planted{
            {folder.filePath(QStringLiteral("LANGUAGE/STRINGS/BAD.LNG")), ProperLanguage()},
            {folder.filePath(QStringLiteral("LANGUAGE/HELP/bad/AUTHOR.JPG")), ProperPicture()},
            {folder.filePath(TopTenFileName), ProperTopTen()},
            {folder.filePath(QStringLiteral("bad.qtg")), properGame},
        };
        for (const auto& [path, proper] : planted)
            Plant(path, kind, proper);

        LanguageFile = QStringLiteral("bad.lng");
        LoadLanguage();
        QCOMPARE(CurrentTexts(), LanguageTexts(QString(), true));
        {
            frmTranslator card;
            card.InitForm(LanguageFile);
            QCOMPARE(card.lblName->text(), QString());
            QCOMPARE(card.lblLanguage->text(), QStringLiteral(" (v1.0)"));
            QVERIFY(!card.imgAuthor->HasPicture());
        }
        QCOMPARE(TopTenPath(), planted[2].first);
        QCOMPARE(WindowRows(), TopTenShown(true));
        desktop->inputAnswers = {QStringLiteral("New")};
        BestCredit = Currency::FromUnits(999);
        CheckTopTen(nullptr);
        QCOMPARE(int(ReadGameFile(planted[3].first).status), int(SavedGameCheck::Corrupted));
        WriteGameFile(planted[3].first, Currency::FromUnits(75));

        for (const auto& [path, proper] : planted)
            QVERIFY2(StillPlanted(path, kind, proper), qPrintable(path));
    }

    // Hex text from outside: any text decodes, a character per pair of digits.
    void hexText_data() {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("no digits") << QStringLiteral("zz!?") << QString(2, QChar(0));
        QTest::newRow("NUL characters") << QString(3, QChar(0)) << QString(2, QChar(0));
        QTest::newRow("a digit then junk") << QStringLiteral("4z") << QStringLiteral("\x04");
        // Pairs: (U+4E2D, '4'), ('1', high surrogate), (low surrogate).
        QTest::newRow("outside Latin-1")
            << QStringLiteral("\u4E2D41\U0001F600") << QStringLiteral("\u0000\u0001\u0000");
        QTest::newRow("unmapped codes") << QStringLiteral("81") << FromAnsi(QByteArray("\x81"));
        QTest::newRow("huge") << QStringLiteral("41").repeated(Huge / 2) << QString(Huge / 2, u'A');
    }
    void hexText() {
        QFETCH(QString, hex);
        QFETCH(QString, text);
        QCOMPARE(HexToText(hex), text);
    }
};

QTEST_MAIN(TestBadInput)
#include "test_bad_input.moc"
