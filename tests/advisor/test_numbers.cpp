// The Advisor's numbers as players read them, in four locales.
#include "advisor/Numbers.h"

#include <QtTest>

using namespace advisor;

class NumbersTest : public QObject {
    Q_OBJECT
  private slots:
    void inEachLocale_data();
    void inEachLocale();
    void chancesAreCountsOfTheDeck();
};

// Each column but the first is fetched by name in inEachLocale(), and its comment gives the number
// formatted there. A new input needs a column here, a value in each row and a QTEST line there.
void NumbersTest::inEachLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("credits");    // 0.7940
    QTest::addColumn<QString>("thousands");  // 1234.5
    QTest::addColumn<QString>("percent");    // 0.9082767985
    QTest::addColumn<QString>("oneDecimal"); // 0.45
    QTest::addColumn<QString>("loss");       // -42
    QTest::newRow("English") << "en_GB"
                             << "0.79"
                             << "1,234.50"
                             << "90.83 %"
                             << "45.0 %"
                             << "-42";
    QTest::newRow("German") << "de_DE"
                            << "0,79"
                            << "1.234,50"
                            << "90,83 %"
                            << "45,0 %"
                            << "-42";
    QTest::newRow("Italian") << "it_IT"
                             << "0,79"
                             << "1.234,50"
                             << "90,83 %"
                             << "45,0 %"
                             << "-42";
    // French groups thousands with U+202F, a narrow space that looks like a plain one in source,
    // so it is written as an escape.
    QTest::newRow("French") << "fr_FR"
                            << "0,79" << QString::fromUtf8("1\u202f234,50") << "90,83 %"
                            << "45,0 %"
                            << "-42";
}

void NumbersTest::inEachLocale() {
    QFETCH(QString, locale);
    const QLocale l(locale);
    QTEST(Credits(l, 0.7940), "credits");
    QTEST(Credits(l, 1234.5), "thousands");
    // Two decimals unless a third argument says otherwise: 0.9082767985 is 90.82767985 percent and
    // reads 90.83.
    QTEST(Percent(l, 0.9082767985), "percent");
    QTEST(Percent(l, 0.45, 1), "oneDecimal");
    QTEST(SignedCount(l, -42), "loss");
    // Nothing rounds to a signed zero.
    const QString zero = l.toString(0.0, 'f', 2);
    // To two decimals -0.004 is zero, yet plain formatting could keep its minus. The expected text
    // is the locale's own unsigned zero.
    QCOMPARE(Credits(l, -0.004), zero);
    QCOMPARE(Credits(l, -0.0), zero);
    // As a percentage this is -0.001, which also rounds to zero at two decimals.
    QCOMPARE(Percent(l, -0.00001), l.toString(0.0, 'f', 2) + " %");
    QCOMPARE(SignedCount(l, 0), QString("0"));
    // A gain carries the locale's own plus sign, while zero above has no sign at all.
    QCOMPARE(SignedCount(l, 21), l.positiveSign() + "21");
}

void NumbersTest::chancesAreCountsOfTheDeck() {
    const QLocale c(QLocale::C);
    const QString pattern = "%1 of %2, %3";
    // 14 / 44 is 0.31818, so one decimal gives 31.8. The pattern takes the count, the deck and the
    // chance in that order.
    QCOMPARE(DeckChance(c, pattern, 14, 44), QString("14 of 44, 31.8 %"));
    QCOMPARE(DeckChance(c, pattern, 0, 43), QString("0 of 43, 0.0 %"));
    QCOMPARE(DeckChance(c, pattern, 46, 46), QString("46 of 46, 100.0 %"));
    QCOMPARE(DeckChance(QLocale("de_DE"), "%1 von %2, %3", 22, 43), QString("22 von 43, 51,2 %"));
    // Just a count of one takes the first text. Zero goes through the pattern like the larger
    // counts.
    QCOMPARE(Times(c, 1, "once", "%1 times"), QString("once"));
    QCOMPARE(Times(c, 4, "once", "%1 times"), QString("4 times"));
    QCOMPARE(Times(c, 0, "once", "%1 times"), QString("0 times"));
}

QTEST_GUILESS_MAIN(NumbersTest)
#include "test_numbers.moc"
