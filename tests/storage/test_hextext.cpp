// The Windows-1252 code page and the hex text codec.

#include "storage/AnsiCodePage.h"
#include "storage/mdlDeCrypt.h"

#include <QLocale>
#include <QTest>

// Checks the code page by single characters and the hex codec by whole strings, then ties the two
// together with round trips. Several tests bear the name of the function they call, so the global
// one has to be called with a leading "::"; without it the name would mean the test itself.
class TestHexText : public QObject {
    Q_OBJECT

  private slots:
    // CurrencyToHex changes the default locale of the whole process, and this puts the C locale
    // back after each test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void CodePage_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("ansi");
        QTest::newRow("ASCII") << "Ab 09~" << QByteArray("Ab 09~");
        QTest::newRow("Latin-1 letters") << "\u00C4\u00E9\u00FF" << QByteArray("\xC4\xE9\xFF");
        QTest::newRow("the 0x80 row")
            << "\u20AC\u201A\u0192\u2122\u0178" << QByteArray("\x80\x82\x83\x99\x9F");
        QTest::newRow("lacking: CJK") << "a\u4E2Db" << QByteArray("a?b");
        // Byte 0x80 stands for the euro sign, so U+0080 has no byte of its own and must not slip
        // through as 0x80.
        QTest::newRow("lacking: C1 control with a letter in its place")
            << "\u0080" << QByteArray("?");
        // The playing card takes two UTF-16 units in a QString. The pair counts as one character
        // and gives one question mark, not two.
        QTest::newRow("beyond 16 bits: one ?")
            << QString::fromUtf8("x\U0001F0A1y") << QByteArray("x?y");
        QTest::newRow("empty") << "" << QByteArray();
    }
    void CodePage() {
        QFETCH(QString, text);
        QFETCH(QByteArray, ansi);
        QCOMPARE(ToAnsi(text), ansi);
    }

    void EveryByteRoundTrips() {
        // If each code comes back from its character, no two codes can share a character.
        for (int code = 0; code < 256; ++code) {
            const QChar c = AnsiChar(static_cast<unsigned char>(code));
            QCOMPARE(int(AnsiCode(c)), code);
        }
        QCOMPARE(AnsiChar(0x80), QChar(0x20AC));
        QCOMPARE(AnsiChar(0x81), QChar(0x81)); // unassigned: kept as the control character
    }

    void TextToHex_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("ab") << "ab"
                            << "6162";
        QTest::newRow("digit zero") << "0"
                                    << "30";
        // Each byte takes two digits, so the tab is "09"; with a bare "9" the digits after it
        // would pair up wrongly.
        QTest::newRow("tab") << "a\tb"
                             << "610962";
        QTest::newRow("upper-case digits") << "\u00FF\u00AB"
                                           << "FFAB";
        QTest::newRow("euro sign") << "\u20AC"
                                   << "80";
        // The character becomes a question mark on its way through the code page, and 3F is the
        // code of that mark.
        QTest::newRow("lacking character") << "\u4E2D"
                                           << "3F";
    }
    void TextToHex() {
        QFETCH(QString, text);
        QTEST(::TextToHex(text), "hex");
    }

    void CurrencyToHex_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("raw");
        QTest::addColumn<QString>("text");
        // The German and French locales write a comma before the fraction, so a conversion that
        // followed the locale would fail their rows. Raw values count ten-thousandths: 12.5 is
        // 125000 and -0.25 is -2500.
        for (const char* locale : {"en_US", "de_DE", "fr_FR"}) {
            QTest::addRow("%s 1234", locale) << locale << qint64(12340000) << "1234";
            QTest::addRow("%s 12.5", locale) << locale << qint64(125000) << "12.5";
            QTest::addRow("%s -0.25", locale) << locale << qint64(-2500) << "-0.25";
        }
    }
    void CurrencyToHex() {
        // No grouping, and a point before the fraction in every locale, so
        // the loader reads it back exactly.
        QFETCH(QString, locale);
        QFETCH(qint64, raw);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        const QString hex = ::TextToHex(Currency::FromRaw(raw));
        QCOMPARE(hex, ::TextToHex(text));
        // Closes the circle: decoded and parsed, the text must give the same raw value to the last
        // ten-thousandth.
        QCOMPARE(Currency::ParseLeading(::HexToText(hex))->Raw(), raw);
    }

    void HexToText_data() {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("ab") << "6162"
                            << "ab";
        QTest::newRow("lower-case digits") << "6a"
                                           << "j";
        // "41" gives A, and the digit left over is read alone as 4.
        QTest::newRow("odd length") << "414" << QString("A") + QChar(4);
        // A pair is used up whatever it holds. "G1" starts with no digit and gives 0, then "41" is
        // still read as A; skipping only the G would shift all later pairs.
        QTest::newRow("pair without a leading digit") << "G141" << QString(QChar(0)) + "A";
        // "4Z" stops at the Z and counts as 4, not as 40 hex.
        QTest::newRow("digit then junk") << "4Z41" << QString(QChar(4)) + "A";
        QTest::newRow("code page") << "80E9"
                                   << "\u20AC\u00E9";
        QTest::newRow("non-ASCII junk") << "\u00E9x41" << QString(QChar(0)) + "A";
    }
    void HexToText() {
        QFETCH(QString, hex);
        QTEST(::HexToText(hex), "text");
    }

    void RoundTripOfEveryCodePageCharacter() {
        QString all;
        for (int code = 0; code < 256; ++code)
            all += AnsiChar(static_cast<unsigned char>(code));
        // The text begins with the character of code 0, so a codec that took it for the end of the
        // string would lose everything.
        QCOMPARE(::HexToText(::TextToHex(all)), all);
        // 256 characters of two digits each.
        QCOMPARE(::TextToHex(all).size(), 512);
    }

    void HexByteValue_data() {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("value");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("one digit") << "9" << 9;
        QTest::newRow("F") << "F" << 15;
        QTest::newRow("f") << "f" << 15;
        QTest::newRow("41") << "41" << 65;
        QTest::newRow("ff") << "ff" << 255;
        // The digit read so far is the value: "4x" is 4 and is not moved up to the place of the
        // sixteens.
        QTest::newRow("stops at non-digit") << "4x" << 4;
        QTest::newRow("no leading digit") << "x4" << 0;
        // Reading stops after two digits, so the result stays within 0 to 255.
        QTest::newRow("only two digits read") << "FFFF" << 255;
    }
    void HexByteValue() {
        QFETCH(QString, digits);
        QTEST(int(::HexByteValue(digits)), "value");
    }

    void MakerTextIsDecodedFromHex() {
        QCOMPARE(MakerText(), ::HexToText(QString::fromLatin1(MakerTextHex)));
        // Without this, an empty constant and an empty text would satisfy the comparisons on both
        // sides.
        QVERIFY(!MakerText().isEmpty());
        // Holds only if the constant is written as the encoder writes it, with upper-case digits
        // in full pairs.
        QCOMPARE(::TextToHex(MakerText()), QString::fromLatin1(MakerTextHex));
    }
};

QTEST_GUILESS_MAIN(TestHexText)
#include "test_hextext.moc"
