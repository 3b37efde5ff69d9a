// Saved-game files: the signature, writing, reading back and refusing bad files.

#include "platform/ScriptedPlatform.h"
#include "rules/Int16.h"
#include "rules/mdlMoney.h"
#include "storage/mdlAPI.h"
#include "storage/mdlDeCrypt.h"
#include "storage/mdlSavedGame.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A saved game with the four stored values given and, unless one is given,
// the signature that matches them.
QByteArray GameText(const QString& credit, const QString& date = TextToHex("21.12.26"),
                    const QString& time = TextToHex("10:20:30"),
                    const QString& author = TextToHex(MakerText()), QString signature = QString()) {
    // A null signature means work it out; an empty or wrong one passes through as given, which
    // lets a row build a file that must be refused. Values go into the sum as hex text, just as
    // they stand in the file.
    if (signature.isNull()) signature = ComputeSignature({credit, date, time, author});
    return ("[QUINTALOR]\r\n" + CreditKey + '=' + credit + "\r\n" + DateKey + '=' + date + "\r\n" +
            TimeKey + '=' + time + "\r\n" + AuthorKey + '=' + author + "\r\n" + SignatureKey + '=' +
            signature + "\r\n")
        .toLatin1();
}

} // namespace

// Tests saved games from both ends: WriteGameFile is checked by reading single values back from
// the file, ReadGameFile by giving it files built with a good or bad signature. The tests share
// one path in a temporary folder and the default locale of the process, so init and cleanup reset
// both around every test and data row. Writing happens under a scripted platform, which fixes the
// clock and so the stored date and time.
class TestSavedGame : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("game.qtg")); }
    // Saves raw under the language's locale; returns the credit text the file holds.
    QString SaveUnder(int language, qint64 raw) {
        // The locale stays set after the return, so a caller that reads the file next does so
        // under the same language; cleanup puts it back.
        QLocale::setDefault(QLocale(QLocale::Language(language)));
        platform::ScopedScriptedPlatform scripted;
        WriteGameFile(path(), Currency::FromRaw(raw));
        return HexToText(ReadIniString(SavedGameSection, CreditKey, QString(), path()));
    }
    // Goes into the row names, so that the same case run under several languages gets a distinct
    // name each time.
    static QByteArray LanguageName(QLocale::Language language) {
        return QLocale(language).name().toLatin1();
    }
    // German and French write a comma in decimals, so a credit formatted by locale would come out
    // as 12,5 and fail against the expected 12.5.
    static constexpr QLocale::Language Languages[] = {QLocale::C, QLocale::German, QLocale::French};

  private slots:
    // WriteGameFile keeps what an existing file holds, so a leftover from an earlier test or row
    // would mix into the next.
    void init() { QFile::remove(path()); }
    // Runs after a failed test too, so a locale set by one test cannot reach the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void ComputeSignature_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("signature");
        // The codes of 3, 5, 3 and 0 add up to 51 + 53 + 51 + 48 = 203, which is CB in hex.
        QTest::newRow("credit 50") << QStringList{"3530"} << QStringLiteral("CB");
        QTest::newRow("nothing") << QStringList{"", "", "", ""} << QStringLiteral("0");
        QTest::newRow("five defaults") << QStringList{"0", "0", "0", "0"} << QStringLiteral("C0");
        // 468 x 'F' (70) + 7 = 32767, the largest sum.
        QTest::newRow("largest sum")
            << QStringList{QString(468, QLatin1Char('F')) + QChar(7)} << QStringLiteral("7FFF");
        // The euro sign is U+20AC in Unicode but 0x80 in Windows code page 1252, and that byte is
        // what counts.
        QTest::newRow("codes above 127 count by code page")
            << QStringList{QStringLiteral("\u20AC")} << QStringLiteral("80");
    }
    void ComputeSignature() {
        QFETCH(QStringList, values);
        QFETCH(QString, signature);
        QCOMPARE(::ComputeSignature(values), signature);
    }

    void ComputeSignature_overflowThrows() {
        // One more than the largest sum: 468 x 70 + 8 = 32768 no longer fits a signed 16-bit
        // number.
        QVERIFY_THROWS_EXCEPTION(Overflow16,
                                 ::ComputeSignature({QString(468, QLatin1Char('F')) + QChar(8)}));
        // Each value alone gives 300 x 70 = 21000 and fits; the total of 42000 over both does not.
        QVERIFY_THROWS_EXCEPTION(Overflow16, ::ComputeSignature({QString(300, QLatin1Char('F')),
                                                                 QString(300, QLatin1Char('F'))}));
    }

    void WriteGameFile_credit50() {
        platform::ScopedScriptedPlatform scripted;
        WriteGameFile(path(), Currency::FromUnits(50));
        QCOMPARE(ReadIniString(SavedGameSection, CreditKey, QString(), path()),
                 QStringLiteral("3530"));
        const SavedGameCheck check = ReadGameFile(path());
        QCOMPARE(check.status, SavedGameCheck::Valid);
        QCOMPARE(check.credit, Currency::FromUnits(50));
    }

    void WriteGameFile_layout() {
        platform::ScopedScriptedPlatform scripted;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        WriteGameFile(path(), Currency::FromUnits(7));
        const QList<QByteArray> lines = ReadBytes(path()).split('\n');
        QCOMPARE(lines.size(), 7); // section, five keys, the end
        QCOMPARE(lines[0], QByteArray("[QUINTALOR]\r"));
        // Saved games already on disk use these keys: pinned here, not taken from the code.
        const QStringList keys{"Credit", "Date", "Time", "Author", "Signature"};
        for (int i = 0; i < 5; ++i)
            QVERIFY2(lines[i + 1].startsWith((TextToHex(keys[i]) + '=').toLatin1()), lines[i + 1]);

        auto value = [&](const QString& key) {
            return ReadIniString(SavedGameSection, key, QString(), path());
        };
        QCOMPARE(HexToText(value(DateKey)), QStringLiteral("12/21/26"));
        QCOMPARE(HexToText(value(TimeKey)), QStringLiteral("10:20:30 AM"));
        QCOMPARE(value(AuthorKey), QString::fromLatin1(MakerTextHex));
        // The sum runs over the hex text in the file, not over the decoded values.
        QCOMPARE(value(SignatureKey), ::ComputeSignature({value(CreditKey), value(DateKey),
                                                          value(TimeKey), value(AuthorKey)}));
    }

    void WriteGameFile_keepsTheRestOfAnExistingFile() {
        platform::ScopedScriptedPlatform scripted;
        WriteBytes(path(),
                   "[NOTES]\r\nkept=yes\r\n[QUINTALOR]\r\n437265646974=3939\r\nother=1\r\n");
        WriteGameFile(path(), Currency::FromUnits(50));
        QCOMPARE(ReadIniString(QStringLiteral("NOTES"), QStringLiteral("kept"), QString(), path()),
                 QStringLiteral("yes"));
        QCOMPARE(ReadIniString(SavedGameSection, QStringLiteral("other"), QString(), path()),
                 QStringLiteral("1"));
        // The old credit 3939 decodes to 99, so reading 50 shows that it was replaced.
        QCOMPARE(ReadGameFile(path()).credit, Currency::FromUnits(50));
    }

    void RoundTrip_data() {
        QTest::addColumn<qint64>("raw");
        QTest::addColumn<QString>("stored"); // the decoded credit value
        QTest::addColumn<int>("language");
        for (const auto language : Languages) {
            const QByteArray name = LanguageName(language);
            // Raw counts ten-thousandths of a unit: 125000 / 10000 = 12.5, stored without trailing
            // zeros.
            QTest::newRow(name + " 12.5")
                << qint64(125000) << QStringLiteral("12.5") << int(language);
            QTest::newRow(name + " a million and a bit")
                << qint64(12345678901) << QStringLiteral("1234567.8901") << int(language);
        }
    }
    void RoundTrip() {
        QFETCH(qint64, raw);
        QFETCH(QString, stored);
        QFETCH(int, language);
        QCOMPARE(SaveUnder(language, raw), stored);
        const SavedGameCheck check = ReadGameFile(path());
        QCOMPARE(check.status, SavedGameCheck::Valid);
        QCOMPARE(check.credit.Raw(), raw);
    }

    // A credit the table cannot play on is written as it is but reads back as no game.
    void RoundTrip_unplayableReadsAsNoGame_data() {
        QTest::addColumn<qint64>("raw");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("language");
        for (const auto language : Languages)
            QTest::newRow(LanguageName(language) + " zero")
                << qint64(0) << QStringLiteral("0") << int(language);
        // 9223372036854775807 ten-thousandths still fit the currency type, so this credit is
        // merely unplayable and reads as Corrupted, not Unusable.
        QTest::newRow("largest") << qint64(INT64_MAX) << QStringLiteral("922337203685477.5807")
                                 << int(QLocale::German);
    }
    void RoundTrip_unplayableReadsAsNoGame() {
        QFETCH(qint64, raw);
        QFETCH(QString, stored);
        QFETCH(int, language);
        QCOMPARE(SaveUnder(language, raw), stored);
        QCOMPARE(ReadGameFile(path()).status, SavedGameCheck::Corrupted);
    }

    void ReadGameFile_accepts_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("raw");
        QTest::newRow("credit 50") << GameText("3530") << qint64(500000);
        QTest::newRow("edited with a matching signature") << GameText("393939") << qint64(9990000);
        QTest::newRow("credit with trailing text reads its number")
            << GameText(TextToHex("12.5xyz")) << qint64(125000);
        QTest::newRow("one unit") << GameText(TextToHex("1")) << qint64(10000);
        QTest::newRow("the largest playable credit")
            << GameText(TextToHex("1000000000000")) << qint64(MaxPlayableCredit.Raw());
        QTest::newRow("decimal comma stops the number")
            << GameText(TextToHex("12,5")) << qint64(120000);
        // Key and section case, blanks round the equals sign and bare line feeds must not matter.
        // The blanks stay out of the sum: 203 for 3530 plus 3 x 99 gives 500, or 1F4.
        QTest::newRow("other key case and blanks")
            << "[quintalor]\n437265646974 = 3530\n44617465=30\n54696d65=30\n"
               "417574686f72=30\n5369676e6174757265=" +
                   ::ComputeSignature({"3530", "30", "30", "30"}).toLatin1() + "\n"
            << qint64(500000);
    }
    void ReadGameFile_accepts() {
        QFETCH(QByteArray, file);
        QFETCH(qint64, raw);
        WriteBytes(path(), file);
        const SavedGameCheck check = ReadGameFile(path());
        QCOMPARE(check.status, SavedGameCheck::Valid);
        QCOMPARE(check.credit.Raw(), raw);
    }

    void ReadGameFile_refuses_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("status");
        const int corrupted = SavedGameCheck::Corrupted, unusable = SavedGameCheck::Unusable;
        const QString author = TextToHex(MakerText());
        QTest::newRow("empty file") << QByteArray() << corrupted;
        QTest::newRow("any text file") << QByteArray("Dear diary,\nno game here.\n") << corrupted;
        // The length is given because the data starts with a zero byte, which would otherwise end
        // it at once.
        QTest::newRow("binary") << QByteArray("\x00\xff\x01[\x1a=\xfe", 8) << corrupted;
        QTest::newRow("section without keys") << QByteArray("[QUINTALOR]\r\n") << corrupted;
        // 3630 sums to 204 while the signature still covers 3530 with 203, so one changed digit is
        // noticed.
        QTest::newRow("credit changed by hand")
            << GameText("3630", TextToHex("21.12.26"), TextToHex("10:20:30"), author,
                        ::ComputeSignature(
                            {"3530", TextToHex("21.12.26"), TextToHex("10:20:30"), author}))
            << corrupted;
        // With the other values empty, CB is the right sum for 3530, so this row and the next two
        // fail on the spelling alone.
        QTest::newRow("lower-case signature")
            << GameText("3530", "", "", "", QStringLiteral("cb")) << corrupted;
        QTest::newRow("signature with a leading zero")
            << GameText("3530", "", "", "", QStringLiteral("0CB")) << corrupted;
        QTest::newRow("signature hex-encoded again")
            << GameText("3530", "", "", "", TextToHex("CB")) << corrupted;
        QTest::newRow("no signature")
            << GameText("3530").replace(("\r\n" + SignatureKey).toLatin1(), "\r\nX") << corrupted;
        QTest::newRow("huge file")
            << QByteArray("[QUINTALOR]\r\n") + QByteArray(10 * 1024 * 1024, 'F') << corrupted;
        // The signature is spelled out because GameText would otherwise call ComputeSignature,
        // which throws on a sum this large. The sum is 400000 x 70 = 28000000, and the reader must
        // turn that overflow into Unusable rather than let it escape.
        QTest::newRow("huge values pass the 16-bit sum")
            << GameText(QString(100000, 'F'), QString(100000, 'F'), QString(100000, 'F'),
                        QString(100000, 'F'), QStringLiteral("0"))
            << unusable;
        // One ten-thousandth more than the largest currency value, so the number cannot be held
        // even though the signature matches.
        QTest::newRow("credit too large for a currency value")
            << GameText(TextToHex("922337203685477.5808")) << unusable;
        QTest::newRow("credit far too large")
            << GameText(TextToHex("99999999999999999999999")) << unusable;
        // Credits the table cannot play on, signed as the game signs.
        QTest::newRow("credit without a number reads 0") << GameText(TextToHex("abc")) << corrupted;
        QTest::newRow("negative credit") << GameText(TextToHex("-50")) << corrupted;
        QTest::newRow("half a unit") << GameText(TextToHex("0.5")) << corrupted;
        // Playable credit starts at exactly one unit: ReadGameFile_accepts takes 1, while 0.9999
        // is refused here.
        QTest::newRow("just below one unit") << GameText(TextToHex("0.9999")) << corrupted;
        QTest::newRow("above the largest playable credit")
            << GameText(TextToHex("1000000000000.0001")) << corrupted;
        QTest::newRow("near the currency's limit")
            << GameText(TextToHex("922337203685477")) << corrupted;
    }
    void ReadGameFile_refuses() {
        QFETCH(QByteArray, file);
        QFETCH(int, status);
        WriteBytes(path(), file);
        QCOMPARE(int(ReadGameFile(path()).status), status);
        // Refusing a file must leave its bytes as they were.
        QCOMPARE(ReadBytes(path()), file);
    }

    void ReadGameFile_missingFileIsNoGame() {
        // No test writes this name; a missing file gets the same answer as an empty one.
        QCOMPARE(ReadGameFile(dir.filePath(QStringLiteral("none.qtg"))).status,
                 SavedGameCheck::Corrupted);
    }
};

QTEST_MAIN(TestSavedGame)
#include "test_savedgame.moc"
