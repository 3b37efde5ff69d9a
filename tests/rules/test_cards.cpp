// The card descriptions, the deck and the clock-seeded draw.

#include "rules/mdlCards.h"
#include "rules/mdlGameState.h"

#include <QSet>
#include <QTest>

namespace {
// Seed 0: the hour after midnight.
const QDateTime MidnightHour(QDate(2026, 3, 14), QTime(0, 30, 15));

// Installs a clock that gives the same time on every reading. The lambda holds its own copy of t,
// so the caller's object may go away. The clock stays in place for later tests until another one
// is installed.
void FixClock(const QDateTime& t) {
    CardClock = [t] { return t; };
}

// counts[1..52] against perCard each.
double ChiSquare(const std::array<int, 53>& counts, int perCard) {
    // With perCard 2000, a card drawn 2100 times adds 100 * 100 / 2000 = 5 to the sum. Index 0 is
    // not looked at, since card numbers start at 1.
    double chi2 = 0;
    for (int n = 1; n <= 52; ++n) {
        const double d = counts[n] - perCard;
        chi2 += d * d / perCard;
    }
    return chi2;
}
// The 99.99% point of chi-square with 51 degrees of freedom.
constexpr double ChiSquareBound = 97.5;
// The expected number of draws of each card. A full run is 52 * 2000 = 104000 draws.
constexpr int PerCard = 2000;
} // namespace

// The tests work on the global Deck and CardClock as well as on local RandomSource objects. Any
// test that draws cards installs its own clock first, because init resets the state and the deck
// but leaves the clock as the previous test set it.
class TestCards : public QObject {
    Q_OBJECT

  private slots:
    // QTest calls this before each test function and again before each data row, so no row sees
    // cards dealt by the one before.
    void init() {
        ResetGameState();
        ResetDeck();
    }
    // Puts the real clock back after the last test, in place of whichever fake one was installed
    // last.
    void cleanupTestCase() {
        CardClock = [] { return QDateTime::currentDateTime(); };
    }

    // Numbers run through thirteen cards per suit: hearts from 1, diamonds from 14, clubs from 27,
    // spades from 40. The queen of diamonds is 13 + 12 = 25. An ace keeps face 1 but has value 14,
    // so it ranks above the king. The jokers have a colour but no suit, face or value.
    void DescribeCard_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("color");
        QTest::addColumn<int>("suit");
        QTest::addColumn<int>("face");
        QTest::addColumn<int>("value");
        QTest::newRow("ace of hearts") << 1 << 1 << 1 << 1 << 14;
        QTest::newRow("10 of hearts") << 10 << 1 << 1 << 10 << 10;
        QTest::newRow("king of hearts") << 13 << 1 << 1 << 13 << 13;
        QTest::newRow("ace of diamonds") << 14 << 1 << 2 << 1 << 14;
        QTest::newRow("queen of diamonds") << 25 << 1 << 2 << 12 << 12;
        QTest::newRow("ace of clubs") << 27 << 2 << 3 << 1 << 14;
        QTest::newRow("2 of clubs") << 28 << 2 << 3 << 2 << 2;
        QTest::newRow("ace of spades") << 40 << 2 << 4 << 1 << 14;
        QTest::newRow("king of spades") << 52 << 2 << 4 << 13 << 13;
        QTest::newRow("red joker") << 53 << 1 << 0 << 0 << 0;
        QTest::newRow("black joker") << 54 << 2 << 0 << 0 << 0;
    }
    void DescribeCard() {
        QFETCH(int, number);
        // The leading :: is needed: inside the class the plain name would find this test slot and
        // not the function under test.
        const Card c = ::DescribeCard(number);
        QCOMPARE(c.Number, number);
        QTEST(int(c.Color), "color");
        QTEST(int(c.Suit), "suit");
        QTEST(int(c.Face), "face");
        QTEST(int(c.Value), "value");
        QCOMPARE(c.Dealt, 0);
    }

    // The first case is 31 * 23 * 59 * 59 = 2481953. One zero factor makes the whole seed 0: the
    // hour in MidnightHour, the minute in the last case. The seed is therefore 0 for whole
    // stretches of the day, which is why later tests draw under that seed.
    void SeedIsProductOfDayHourMinuteSecond() {
        QCOMPARE(ClockSeed(QDateTime(QDate(2026, 1, 31), QTime(23, 59, 59))), 31u * 23 * 59 * 59);
        QCOMPARE(ClockSeed(MidnightHour), 0u);
        QCOMPARE(ClockSeed(QDateTime(QDate(2026, 1, 5), QTime(12, 0, 40))), 0u);
    }

    // Reseed must mix the seed into the state the source already has. If it replaced the state,
    // equal seeds would bring the same draw back.
    void SameSeedTwiceGivesDifferentDraws() {
        RandomSource r;
        r.Reseed(0);
        const uint64_t a = r.NextBits();
        r.Reseed(0);
        const uint64_t b = r.NextBits();
        QVERIFY(a != b);
        r.Reseed(1234567);
        const double x = r.Next();
        r.Reseed(1234567);
        QVERIFY(r.Next() != x);
    }

    void ReseedMixesTheSeed() {
        // Two sources in the same state go apart when given different seeds.
        RandomSource a(7), b(7);
        a.Reseed(1);
        b.Reseed(2);
        QVERIFY(a.NextBits() != b.NextBits());
    }

    void TwoRunsUnderOneFrozenClockDealDifferentCards() {
        // Two program runs started in the same second: the clock seeds are
        // the same, only the starting states can tell the deals apart.
        const uint32_t seed = ClockSeed(QDateTime(QDate(2026, 5, 2), QTime(9, 41, 13)));
        // Neither source is given a start value, so the two must begin in different states for the
        // lists to differ.
        RandomSource first, second;
        QList<int> a, b;
        for (int i = 0; i < 10; ++i) {
            first.Reseed(seed);
            second.Reseed(seed);
            // Next() is at least 0 and below 1, so the cast gives 1 to 52; 0.5 becomes 27.
            a.append(static_cast<int>(first.Next() * 52 + 1));
            b.append(static_cast<int>(second.Next() * 52 + 1));
        }
        QVERIFY2(a != b, "both runs dealt the same ten cards");
        // A fixed start stays reproducible for tests and benchmarks.
        RandomSource x(99), y(99);
        x.Reseed(seed);
        y.Reseed(seed);
        QCOMPARE(x.NextBits(), y.NextBits());
    }

    // The upper end must stay out: a value of 1.0 would turn into card 53, a joker, when scaled to
    // a card number.
    void NextStaysInUnitInterval() {
        RandomSource r;
        for (int i = 0; i < 100000; ++i) {
            const double v = r.Next();
            QVERIFY(v >= 0.0 && v < 1.0);
        }
    }

    void SeedZeroStillDealsTheWholeDeck() {
        // All 52 cards with the seed stuck at 0: every draw is new and the
        // retry loop ends even for the last card.
        FixClock(MidnightHour);
        QSet<int> seen;
        for (int i = 0; i < 52; ++i) {
            const int n = DrawCard();
            QVERIFY2(n >= 1 && n <= 52, qPrintable(QString::number(n)));
            QVERIFY(!seen.contains(n));
            seen.insert(n);
        }
        QCOMPARE(seen.size(), 52);
        // Slot 0 and the two joker slots lie outside the range of the draw and must stay undealt
        // even when the other 52 are used up.
        QVERIFY(!Deck[0].Dealt && !Deck[53].Dealt && !Deck[54].Dealt);
    }

    void FifteenDrawsAfterOneResetAreDistinct() {
        QDateTime t(QDate(2026, 7, 9), QTime(14, 3, 7));
        // Each reading moves t on by 50 ms, so about twenty readings fall within one second and
        // the seed often repeats from one to the next.
        CardClock = [&t] { return t = t.addMSecs(50); };
        for (int round = 0; round < 200; ++round) {
            // Without this reset the 200 rounds would ask for 3000 cards from a deck of 52.
            ResetDeck();
            QSet<int> seen;
            for (int i = 0; i < 15; ++i) {
                const int n = DrawCard();
                QVERIFY(n >= 1 && n <= 52);
                QVERIFY(!seen.contains(n));
                seen.insert(n);
            }
        }
    }

    void DrawFillsTheSlot() {
        FixClock(MidnightHour);
        const int n = DrawCard();
        Card expected = ::DescribeCard(n);
        QCOMPARE(Deck[n].Number, expected.Number);
        QCOMPARE(Deck[n].Suit, expected.Suit);
        QCOMPARE(Deck[n].Face, expected.Face);
        QCOMPARE(Deck[n].Value, expected.Value);
        QCOMPARE(Deck[n].Color, expected.Color);
        QCOMPARE(Deck[n].Dealt, 1);
        // A reset clears only Dealt; the description stays.
        ResetDeck();
        QCOMPARE(Deck[n].Dealt, 0);
        QCOMPARE(Deck[n].Number, expected.Number);
        QCOMPARE(Deck[n].Face, expected.Face);
    }

    void EveryCardEquallyOftenWithFixedClock_data() {
        QTest::addColumn<QDateTime>("clock");
        QTest::newRow("seed 0") << MidnightHour;
        QTest::newRow("seed fixed non-zero") << QDateTime(QDate(2026, 12, 21), QTime(10, 20, 30));
    }
    void EveryCardEquallyOftenWithFixedClock() {
        // One draw per reset, so each draw sees the full deck: a fair source
        // stays under the bound, a stuck or biased one lands far above it.
        QFETCH(QDateTime, clock);
        FixClock(clock);
        // Has 53 entries so that a card number can serve as the index; entry 0 stays unused.
        std::array<int, 53> counts{};
        for (int i = 0; i < 52 * PerCard; ++i) {
            ResetDeck();
            ++counts[DrawCard()];
        }
        const double chi2 = ChiSquare(counts, PerCard);
        QVERIFY2(chi2 < ChiSquareBound, qPrintable(QString("chi-square %1").arg(chi2)));
    }

    // Checks the bound itself: a test that no bad source could fail would prove nothing.
    void BoundRejectsFaultySources() {
        std::array<int, 53> stuck{};
        // One card takes all 104000 draws, which gives a chi-square of 5304000.
        stuck[17] = 52 * PerCard;
        QVERIFY(ChiSquare(stuck, PerCard) > ChiSquareBound);
        std::array<int, 53> halfDeck{}; // r never reaches 0.5
        for (int n = 1; n <= 26; ++n)
            halfDeck[n] = 2 * PerCard;
        // Each of the 52 counts is off by 2000 and adds 2000, 104000 in all.
        QVERIFY(ChiSquare(halfDeck, PerCard) > ChiSquareBound);
        std::array<int, 53> oneCardDouble{};
        // The other 51 cards give up 2000 / 51 = 39 draws each, leaving 1961. Their share of the
        // sum is only about 39; the doubled card adds 2000 and carries it over the bound.
        for (int n = 1; n <= 52; ++n)
            oneCardDouble[n] = PerCard - PerCard / 51;
        oneCardDouble[1] = 2 * PerCard;
        QVERIFY(ChiSquare(oneCardDouble, PerCard) > ChiSquareBound);
    }
};

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestCards)
#include "test_cards.moc"
