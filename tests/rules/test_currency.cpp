// Currency arithmetic, rounding, formatting and parsing; the checked 16-bit helpers.

#include "rules/Currency.h"
#include "rules/Int16.h"

#include <QLocale>
#include <QTest>
#include <functional>

// Has to stand at file scope, since the macro specialises a Qt template.
Q_DECLARE_METATYPE(Currency)

namespace {
// The raw value counts ten-thousandths: 10000 is one unit and 125000 is 12.5.
Currency Raw(int64_t raw) {
    return Currency::FromRaw(raw);
}
} // namespace

// The tables give amounts as raw integers, so the comparisons are exact and don't depend on the
// formatting or parsing that other tests here cover. Format reads the default locale of the whole
// process, which is why tests that change it rely on cleanup.
class TestCurrency : public QObject {
    Q_OBJECT

  private slots:
    // QTest calls this after each test function and data row, also after a failed one, so a German
    // default can't leak into the next test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void ExactArithmetic() {
        // 0.1 + 0.2 is exactly 0.3 here, unlike in binary floating point.
        QCOMPARE((Raw(1000) + Raw(2000)).Raw(), 3000);
        // Five units are 50000 raw, so taking the smallest step away leaves 49999.
        QCOMPARE((Currency::FromUnits(5) - Raw(1)).Raw(), 49999);
        QCOMPARE((Raw(125000) * 3).Raw(), 375000);
        Currency c = Currency::FromUnits(1000000);
        // Ten thousand steps of 0.0001 must add up to exactly one unit, with no drift from the
        // many additions.
        for (int i = 0; i < 10000; ++i)
            c += Raw(1);
        QCOMPARE(c.Raw(), 1000000 * Currency::Scale + 10000);
        QVERIFY(Raw(-1) < Currency());
        QVERIFY(Currency().IsZero());
    }

    // The operations are wrapped in functions so that they run inside the check in OverflowThrows.
    // Written out directly, they would throw while the table is being built.
    void OverflowThrows_data() {
        QTest::addColumn<std::function<Currency()>>("op");
        QTest::newRow("max + 1") << std::function<Currency()>(
            [] { return Raw(INT64_MAX) + Raw(1); });
        QTest::newRow("min - 1") << std::function<Currency()>(
            [] { return Raw(INT64_MIN) - Raw(1); });
        QTest::newRow("max * 2") << std::function<Currency()>([] { return Raw(INT64_MAX) * 2; });
        // The lowest value has no positive counterpart: its negation is 2^63, one more than
        // INT64_MAX.
        QTest::newRow("min * -1") << std::function<Currency()>([] { return Raw(INT64_MIN) * -1; });
        // Covers the compound operator by itself: INT64_MAX - 5 + 6 is one past the top.
        QTest::newRow("+= past max") << std::function<Currency()>([] {
            Currency c = Raw(INT64_MAX - 5);
            c += Raw(6);
            return c;
        });
    }
    void OverflowThrows() {
        QFETCH(std::function<Currency()>, op);
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, op());
    }

    // The two roundings differ only at an exact half next to an even number: 2.5 gives 3 away from
    // zero but 2 to even, while 3.5 gives 4 both ways. At 2.5001 the half is passed and both give
    // 3. Negative amounts mirror the positive ones.
    void Rounding_data() {
        QTest::addColumn<qint64>("raw");
        QTest::addColumn<qint64>("awayFromZero");
        QTest::addColumn<qint64>("toEven");
        QTest::newRow("0") << qint64(0) << qint64(0) << qint64(0);
        QTest::newRow("0.5") << qint64(5000) << qint64(1) << qint64(0);
        QTest::newRow("1.4999") << qint64(14999) << qint64(1) << qint64(1);
        QTest::newRow("2.5") << qint64(25000) << qint64(3) << qint64(2);
        QTest::newRow("3.5") << qint64(35000) << qint64(4) << qint64(4);
        QTest::newRow("2.5001") << qint64(25001) << qint64(3) << qint64(3);
        QTest::newRow("-0.5") << qint64(-5000) << qint64(-1) << qint64(0);
        QTest::newRow("-2.5") << qint64(-25000) << qint64(-3) << qint64(-2);
        QTest::newRow("-3.5") << qint64(-35000) << qint64(-4) << qint64(-4);
        QTest::newRow("-1.4999") << qint64(-14999) << qint64(-1) << qint64(-1);
    }
    void Rounding() {
        QFETCH(qint64, raw);
        QFETCH(qint64, awayFromZero);
        QFETCH(qint64, toEven);
        QCOMPARE(Raw(raw).RoundedAwayFromZero(), awayFromZero);
        QCOMPARE(Raw(raw).RoundedToEven(), toEven);
    }

    void Format_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("raw");
        QTest::addColumn<QString>("expected");
        for (const char* name : {"en_US", "de_DE"}) {
            const bool de = QByteArray(name) == "de_DE";
            // The group separator is the one thing that differs between the two locales here, so
            // both share the same rows.
            const QString g = de ? "." : ",";
            auto row = [&](const char* label, qint64 raw, const QString& expected) {
                QTest::addRow("%s %s", name, label) << QString(name) << raw << expected;
            };
            row("0", 0, "0");
            row("999", 9990000, "999");
            row("1500", 15000000, "1" + g + "500");
            row("12.5 rounds up", 125000, "13");
            row("2.5 rounds up", 25000, "3");
            row("2.4999 rounds down", 24999, "2");
            row("-2.5 rounds away", -25000, "-3");
            // The half rounds away from zero before grouping, giving 1,234,568 in en_US and
            // 1.234.568 in de_DE.
            row("1234567.5", 12345675000, "1" + g + "234" + g + "568");
            row("-1000000", -10000000000, "-1" + g + "000" + g + "000");
        }
    }
    void Format() {
        QFETCH(QString, locale);
        QFETCH(qint64, raw);
        QFETCH(QString, expected);
        // Format takes no locale argument, so the test has to change the default.
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(Raw(raw).Format(), expected);
    }

    // Qt's C locale leaves out group separators by default and would print 1500, so grouping can't
    // be left to the locale's own settings.
    void FormatInCLocaleStillGroups() {
        QLocale::setDefault(QLocale::c());
        QCOMPARE(Currency::FromUnits(1500).Format(), QString("1,500"));
    }

    // Reading stops at the first character that can't continue the number, and what came before it
    // counts. Text without a number gives 0 and not an empty result; that is kept for numbers too
    // large to hold.
    void ParseLeading_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("raw");
        QTest::newRow("whole") << "50" << qint64(500000);
        QTest::newRow("fraction") << "12.5" << qint64(125000);
        QTest::newRow("trailing text") << "12.5abc" << qint64(125000);
        QTest::newRow("no number") << "abc" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("sign only") << "-" << qint64(0);
        QTest::newRow("leading blanks") << " \t7" << qint64(70000);
        QTest::newRow("negative") << "-3.25" << qint64(-32500);
        QTest::newRow("plus") << "+5" << qint64(50000);
        QTest::newRow("point first") << ".5" << qint64(5000);
        QTest::newRow("point last") << "5." << qint64(50000);
        QTest::newRow("comma is no decimal sign") << "1,5" << qint64(10000);
        QTest::newRow("exponent ignored") << "1e5" << qint64(10000);
        // The fifth decimal alone decides the rounding: 1.23455 goes up to 12346 raw, while in
        // 1.23454999 the fifth digit is 4 and the nines after it change nothing.
        QTest::newRow("5th decimal rounds up") << "1.23455" << qint64(12346);
        QTest::newRow("5th decimal rounds down") << "1.23454999" << qint64(12345);
        QTest::newRow("negative rounds away") << "-1.00005" << qint64(-10001);
        // Leading zeros must not count towards the size limit, however many there are.
        QTest::newRow("leading zeros") << "0000000000000000000000012" << qint64(120000);
        QTest::newRow("largest") << "922337203685477.5807" << qint64(INT64_MAX);
        // The magnitude is one more than the largest positive value, so it fits only if the sign
        // is taken into account before the range check.
        QTest::newRow("smallest") << "-922337203685477.5808" << qint64(INT64_MIN);
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("\u0661\u0662") << qint64(0);
    }
    void ParseLeading() {
        QFETCH(QString, text);
        QFETCH(qint64, raw);
        const std::optional<Currency> c = Currency::ParseLeading(text);
        QVERIFY(c.has_value());
        QCOMPARE(c->Raw(), raw);
    }

    // A number that does not fit a currency value is no value at all.
    void ParseLeading_tooLarge_data() {
        QTest::addColumn<QString>("text");
        // This would be 9223372036854780000 raw, just above INT64_MAX at 9223372036854775807.
        QTest::newRow("too large") << "922337203685478";
        // The first four decimals are the largest value that fits; the fifth digit, 5, rounds it
        // up by one step and out of range.
        QTest::newRow("rounding overflows") << "922337203685477.58075";
        QTest::newRow("many digits") << QString(400, '9');
    }
    void ParseLeading_tooLarge() {
        QFETCH(QString, text);
        QVERIFY(!Currency::ParseLeading(text).has_value());
    }

    // The text has no group separators and no trailing zeros: 125000 raw gives 12.5, and 500000
    // gives 50 without a point.
    void ToPlainText_data() {
        QTest::addColumn<qint64>("raw");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << qint64(0) << "0";
        QTest::newRow("50") << qint64(500000) << "50";
        QTest::newRow("12.5") << qint64(125000) << "12.5";
        QTest::newRow("-0.25") << qint64(-2500) << "-0.25";
        QTest::newRow("0.0001") << qint64(1) << "0.0001";
        QTest::newRow("1234567") << qint64(12345670000) << "1234567";
        QTest::newRow("min") << qint64(INT64_MIN) << "-922337203685477.5808";
        QTest::newRow("max") << qint64(INT64_MAX) << "922337203685477.5807";
    }
    void ToPlainText() {
        QFETCH(qint64, raw);
        QFETCH(QString, expected);
        QLocale::setDefault(QLocale("de_DE")); // never the locale's decimal sign
        QCOMPARE(Raw(raw).ToPlainText(), expected);
        // Parsing the text must give the same raw value back, at both ends of the range too.
        QCOMPARE(Currency::ParseLeading(expected)->Raw(), raw);
    }

    // The accepted results lie at or near the edges of the 16-bit range. 65 * 500 = 32500 fits and
    // 66 * 500 = 33000 doesn't; -1 * -32768 = 32768 misses by one.
    void Int16Helpers() {
        QCOMPARE(Add16(32766, 1), int16_t(32767));
        QCOMPARE(Sub16(-32767, 1), int16_t(-32768));
        QCOMPARE(Mul16(65, 500), int16_t(32500));
        QCOMPARE(Mul16(-64, 512), int16_t(-32768));
        QCOMPARE(Checked16(-32768), int16_t(-32768));
        QVERIFY_THROWS_EXCEPTION(Overflow16, Add16(32767, 1));
        QVERIFY_THROWS_EXCEPTION(Overflow16, Sub16(-32768, 1));
        QVERIFY_THROWS_EXCEPTION(Overflow16, Mul16(66, 500));
        QVERIFY_THROWS_EXCEPTION(Overflow16, Mul16(-1, -32768));
        QVERIFY_THROWS_EXCEPTION(Overflow16, Checked16(40000));
        // Names the base type on purpose: code that catches std::overflow_error must also see a
        // failed 16-bit check.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, Checked16(-32769));
    }
};

QTEST_GUILESS_MAIN(TestCurrency)
#include "test_currency.moc"
