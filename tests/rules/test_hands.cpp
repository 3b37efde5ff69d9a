// Hand classification, over a table of hands and over every five-card hand,
// and the payouts for a bet.

#include "rules/mdlGameState.h"
#include "rules/mdlHands.h"

#include <QStringList>
#include <QTest>

namespace {
// "AH" ace of hearts, "TD" ten of diamonds, "QC", "9S", ...; "RJ" and "BJ"
// the jokers, "--" an empty slot.
Card ParseCard(const QString& text) {
    // The jokers come after the 52 suited cards, as numbers 53 and 54.
    if (text == "RJ") return DescribeCard(53);
    if (text == "BJ") return DescribeCard(54);
    if (text == "--") return Card{};
    // The position in the string plus one is the face, so T gives 10 and K gives 13. A letter that
    // isn't found gives -1 + 1 = 0, which the assertion below rejects.
    const int face = QString("A23456789TJQK").indexOf(text.at(0)) + 1;
    const int suit = QString("HDCS").indexOf(text.at(1)) + 1;
    Q_ASSERT(face >= 1 && suit >= 1);
    // Thirteen numbers per suit: QC is suit 3, face 12, so (3 - 1) * 13 + 12 = 38.
    return DescribeCard((suit - 1) * 13 + face);
}
} // namespace

// EvaluateHand and UpdatePayouts take no arguments: the tests fill the globals Hand and Bet, call
// them and read the category or Payout. EvaluateCards takes its five cards directly, which lets
// the exhaustive test and the ordering test run without the globals.
class TestHands : public QObject {
    Q_OBJECT

  private slots:
    void init() { ResetGameState(); }

    // Categories rise with the payout: 0 nothing, 1 two pair, 2 three of a kind, 3 straight, 4
    // flush, 5 full house, 6 four of a kind, 7 straight flush, 8 the top straight flushes. A
    // single pair counts as nothing, aces included.
    void EvaluateHand_data() {
        QTest::addColumn<QString>("cards");
        QTest::addColumn<int>("category");
        QTest::newRow("ace to 5 suited") << "AH 2H 3H 4H 5H" << 8;
        QTest::newRow("9 to king suited") << "9S TS JS QS KS" << 8;
        QTest::newRow("10 to ace suited") << "TD JD QD KD AD" << 8;
        QTest::newRow("10 to ace suited, shuffled") << "KC AC TC QC JC" << 8;
        QTest::newRow("2 to 6 suited") << "2C 3C 4C 5C 6C" << 7;
        QTest::newRow("8 to queen suited") << "8H 9H TH JH QH" << 7;
        QTest::newRow("5 to 9 suited") << "9D 5D 7D 6D 8D" << 7;
        QTest::newRow("ace to 5 mixed") << "AH 2D 3C 4S 5H" << 3;
        QTest::newRow("10 to ace mixed") << "TH JD QC KS AH" << 3;
        QTest::newRow("6 to 10 mixed") << "6S 7H 8H 9H TH" << 3;
        // An ace may stand below the two or above the king, but a run can't pass through it. The
        // suited case after this one falls back to a plain flush.
        QTest::newRow("no wrap around the king") << "QH KD AC 2S 3H" << 0;
        QTest::newRow("no wrap, suited") << "JS QS KS AS 2S" << 4;
        QTest::newRow("pair of aces") << "AH AD 7C 9S KH" << 0;
        QTest::newRow("pair of twos") << "2H 2D 7C 9S KH" << 0;
        QTest::newRow("high card") << "2H 5D 7C 9S KH" << 0;
        QTest::newRow("two pair") << "AH AD 7C 7S KH" << 1;
        QTest::newRow("three of a kind") << "7H 7D 7C 2S KH" << 2;
        QTest::newRow("full house") << "7H 7D 7C KS KH" << 5;
        QTest::newRow("four of a kind") << "9H 9D 9C 9S 2H" << 6;
        QTest::newRow("four aces") << "AH AD AC AS KH" << 6;
        QTest::newRow("flush") << "2H 5H 7H 9H KH" << 4;
        QTest::newRow("flush with ace") << "AS 3S 7S 9S JS" << 4;
        // Lowest and highest face are four apart, as in a straight, but a face is missing. The
        // span proves a straight only when all five faces differ.
        QTest::newRow("pairs spoil the face span") << "2H 2D 3C 5S 6H" << 0;
        QTest::newRow("span 4 with a pair is no straight") << "AH AD 2C 3S 5H" << 0;
        // No joker ever comes into play; a hand holding one, or an empty
        // slot, is no hand and pays nothing.
        QTest::newRow("joker completes nothing") << "AH 2H 3H 4H RJ" << 0;
        QTest::newRow("joker in a flush") << "AS 3S 7S 9S BJ" << 0;
        QTest::newRow("empty hand") << "-- -- -- -- --" << 0;
    }
    void EvaluateHand() {
        QFETCH(QString, cards);
        const QStringList names = cards.split(' ');
        QCOMPARE(names.size(), 5);
        for (int i = 0; i < 5; ++i)
            Hand[i] = ParseCard(names[i]);
        Hand[5] = ParseCard("AS"); // slot 5 is not part of the hand
        // The :: picks the global function over this test slot of the same name.
        QTEST(int(::EvaluateHand()), "category");
    }

    void EveryHandCountsAsKnown() {
        // Ten straight flushes per suit: ace-to-5, 9-to-king and 10-to-ace are
        // the top category, the seven from 2-to-6 up to 8-to-queen the other.
        const std::array<int, 9> expected = {2400780, 123552, 54912, 10200, 5108,
                                             3744,    624,    28,    12};
        // The descriptions are worked out once up front, so the loops below only copy cards.
        std::array<Card, 53> cards;
        for (int n = 1; n <= 52; ++n)
            cards[n] = DescribeCard(n);
        std::array<int, 9> counts{};
        Card five[5];
        // Each index starts above the one before it, so every set of five cards comes up exactly
        // once and in one order. The upper limits leave room for the cards still to be picked.
        for (int a = 1; a <= 48; ++a)
            for (int b = a + 1; b <= 49; ++b)
                for (int c = b + 1; c <= 50; ++c)
                    for (int d = c + 1; d <= 51; ++d)
                        for (int e = d + 1; e <= 52; ++e) {
                            five[0] = cards[a];
                            five[1] = cards[b];
                            five[2] = cards[c];
                            five[3] = cards[d];
                            five[4] = cards[e];
                            const int category = EvaluateCards(five);
                            // Has to come before the count: it leaves the test on a bad category,
                            // which would otherwise index past the array.
                            QVERIFY(category >= 0 && category <= 8);
                            ++counts[category];
                        }
        for (int c = 0; c <= 8; ++c)
            QCOMPARE(counts[c], expected[c]);
    }

    void ClassificationIgnoresCardOrder() {
        // Every ordering of a few hands of each kind gives the same category.
        for (const char* hand : {"AH 2H 3H 4H 5H", "TH JD QC KS AH", "7H 7D 7C KS KH",
                                 "AH AD 7C 7S KH", "QH KD AC 2S 3H"}) {
            Card five[5];
            const QStringList names = QString(hand).split(' ');
            for (int i = 0; i < 5; ++i)
                five[i] = ParseCard(names[i]);
            // std::next_permutation reaches all orderings only when it starts from the lowest one.
            // The card numbers in a hand differ, so there are 120.
            std::sort(five, five + 5,
                      [](const Card& x, const Card& y) { return x.Number < y.Number; });
            const int category = EvaluateCards(five);
            // The sorted order has already given the reference category, which leaves 119 more to
            // compare. Both calls need the same comparison, or the walk would end early.
            while (std::next_permutation(
                five, five + 5, [](const Card& x, const Card& y) { return x.Number < y.Number; }))
                QCOMPARE(int(EvaluateCards(five)), category);
        }
    }

    void PayRowsShowTheCategoriesTopDown() {
        // Row r shows category 8 - r, the best hand on top.
        QCOMPARE(PayRowCount, 8);
        // Checks the table and its inverse together: row 0 holds category 8 and row 7 holds
        // category 1.
        for (int r = 0; r < PayRowCount; ++r) {
            QCOMPARE(int(PayRows[r].category), 8 - r);
            QCOMPARE(PayRowOf(8 - r), r);
        }
        // A hand that wins nothing has no row, so callers must expect -1 and not use it as an
        // index.
        QCOMPARE(PayRowOf(HandNone), -1);
        QCOMPARE(QString(CategoryKey(HandNone)), QString());
        QCOMPARE(QString(CategoryKey(HandTopStraightFlush)), QStringLiteral("Quintalor"));
        QCOMPARE(QString(CategoryKey(HandTwoPair)), QStringLiteral("Two Pair"));
        // The top category pays 500 times the bet: 65 * 500 = 32500 fits in 16 bits, 66 * 500 =
        // 33000 does not.
        QCOMPARE(MaxPayableBet, int16_t(65));
    }

    // The row for bet 1 shows the factors themselves. Other bets multiply them, so bet 20 pays 20
    // * 500 = 10000 at the top. Above 65 the payouts stay at those for 65, and a negative bet
    // gives zeros and not negative payouts.
    void UpdatePayouts_data() {
        QTest::addColumn<int>("bet");
        QTest::addColumn<QList<int>>("payouts"); // categories 0..8
        QTest::newRow("bet 0") << 0 << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("bet 1") << 1 << QList<int>{0, 2, 3, 5, 7, 10, 40, 100, 500};
        QTest::newRow("bet 20") << 20 << QList<int>{0, 40, 60, 100, 140, 200, 800, 2000, 10000};
        QTest::newRow("bet 65, the largest that fits")
            << 65 << QList<int>{0, 130, 195, 325, 455, 650, 2600, 6500, 32500};
        QTest::newRow("bet 66 pays as 65")
            << 66 << QList<int>{0, 130, 195, 325, 455, 650, 2600, 6500, 32500};
        QTest::newRow("bet 32767 pays as 65")
            << 32767 << QList<int>{0, 130, 195, 325, 455, 650, 2600, 6500, 32500};
        QTest::newRow("negative bet pays nothing") << -5 << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0};
    }
    void UpdatePayouts() {
        QFETCH(int, bet);
        QFETCH(QList<int>, payouts);
        Bet = static_cast<int16_t>(bet);
        // Fills in a value no row expects, so an entry that UpdatePayouts fails to write shows up
        // even where 0 is right.
        Payout.fill(-1);
        ::UpdatePayouts();
        for (int c = 0; c <= 8; ++c)
            QCOMPARE(int(Payout[c]), payouts[c]);
        QCOMPARE(int(Bet), bet); // the bet itself is left alone
    }
};

QTEST_GUILESS_MAIN(TestHands)
#include "test_hands.moc"
