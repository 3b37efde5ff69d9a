// The gamble's chances against enumeration of the cards left, decided by
// the fields the table's gamble reads (Value, Color of the card record).

#include "rules/mdlCards.h"
#include "rules/mdlMoney.h"
#include "strategy/GambleOdds.h"
#include "strategy/StrategyEngine.h"

#include <QTest>

using namespace strategy;

namespace {
// Reads a space-separated list of cards in their order. An empty string gives an empty list, which
// the rows for a fresh deck use. ParseCardName answers 0 for an unreadable name; the assert
// catches that in debug builds only, so a typo in a row can pass unnoticed in a release build.
std::vector<int16_t> Parse(const QString& text) {
    std::vector<int16_t> cards;
    for (const QString& name : text.split(' ', Qt::SkipEmptyParts)) {
        cards.push_back(ParseCardName(name.toStdString()));
        Q_ASSERT(cards.back() != 0);
    }
    return cards;
}

// The rule both enumerations below rest on. In red/black the previous card plays no part, and
// comparing two booleans covers both guesses: a black card makes the left side false, which equals
// "not guessing red". In higher/lower a tie goes to lower, so exactly one of the two guesses wins
// on any next card.
bool GuessWins(int previous, int next, GambleMode mode, int guess) {
    const Card p = DescribeCard(previous), n = DescribeCard(next);
    if (mode == GambleRedBlack) return (n.Color == ColorRed) == (guess == GuessHighOrRed);
    return guess == GuessHighOrRed ? n.Value > p.Value : n.Value <= p.Value;
}

// Chance of `steps` right guesses in a row, card by card, with the guess at
// every step chosen by the same exhaustive look-ahead.
double WinRun(uint64_t seen, int previous, GambleMode mode, int steps, int forced = -1) {
    // No guess left to miss: the run is already won, and this 1 is what each winning path adds up.
    if (steps == 0) return 1;
    double best = 0;
    for (int guess = 0; guess <= 1; ++guess) {
        // A forced guess binds this step alone. The recursive call leaves it out, so the later
        // steps choose freely again.
        if (forced >= 0 && guess != forced) continue;
        double sum = 0;
        int left = 0;
        for (int n = 1; n <= 52; ++n) {
            // Card n is bit n - 1. The previous card is not added here, so callers must already
            // have it in `seen`, or it could be drawn again.
            if (seen >> (n - 1) & 1) continue;
            ++left;
            // A losing card ends the run and adds nothing, but it was counted in `left` and so
            // still lowers the average.
            if (GuessWins(previous, n, mode, guess))
                sum += WinRun(seen | (1ull << (n - 1)), n, mode, steps - 1);
        }
        best = std::max(best, sum / left);
    }
    return best;
}

// The reference card is dealt, not guessed, so its step is a plain average over the unseen cards.
// Inside each term WinRun picks the best guess for that card, as a player does who sees it before
// choosing.
double WinRunFromRaise(uint64_t seen, GambleMode mode, int steps) {
    double sum = 0;
    int left = 0;
    for (int n = 1; n <= 52; ++n) {
        if (seen >> (n - 1) & 1) continue;
        ++left;
        sum += WinRun(seen | (1ull << (n - 1)), n, mode, steps);
    }
    return sum / left;
}

// The enumeration adds up rounded doubles, so it can only be close to the exact fraction. A failed
// QVERIFY2 returns from this helper alone: the test is marked as failed, but its caller runs on.
void CompareChance(double exact, double enumerated) {
    QVERIFY2(qAbs(exact - enumerated) < 1e-12,
             qPrintable(QString("%1 vs %2").arg(exact, 0, 'g', 15).arg(enumerated, 0, 'g', 15)));
}
} // namespace

// Qt Test runs the private slots in turn, and a slot with a partner ending in _data once for each
// row. The counts come from three sides: written by hand, enumerated with GuessWins, and taken
// from the table's JudgeGuess.
class TestGambleOdds : public QObject {
    Q_OBJECT

  private slots:
    void NextGuess_data() {
        QTest::addColumn<QString>("seen");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("guess");
        QTest::addColumn<int>("wins");
        QTest::addColumn<int>("left");
        // The columns are declared as int, so the enum values are turned into int before they are
        // streamed into a row.
        const int HL = GambleHigherLower, RB = GambleRedBlack;
        const int Hi = GuessHighOrRed, Lo = GuessLowOrBlack;
        // Equal counts as lower: the three other eights win for LOWER.
        QTest::newRow("eight, fresh deck, higher") << ""
                                                   << "8h" << HL << Hi << 24 << 51;
        // Six ranks lie below the eight, 6 * 4 = 24 cards, and the three eights make 27. With the
        // 24 higher cards that is all 51.
        QTest::newRow("eight, fresh deck, lower") << ""
                                                  << "8h" << HL << Lo << 27 << 51;
        QTest::newRow("ace: higher never") << ""
                                           << "Ad" << HL << Hi << 0 << 51;
        QTest::newRow("ace: lower always") << ""
                                           << "Ad" << HL << Lo << 51 << 51;
        QTest::newRow("two: lower only on another two") << ""
                                                        << "2c" << HL << Lo << 3 << 51;
        // Five seen cards and the 2c leave 52 - 6 = 46, of which only the 2s is not above a two.
        QTest::newRow("seen twos leave one") << "2d 2h 9s Ks Qs"
                                             << "2c" << HL << Lo << 1 << 46;
        // Ten to ace are 20 cards, seven of them seen, so 13 win; 52 - 7 - 1 = 44 are left.
        QTest::newRow("seen high cards make higher worse") << "Ah As Ad Kc Kd Qh Jh"
                                                           << "9c" << HL << Hi << 13 << 44;
        QTest::newRow("red, all hearts seen") << "2h 3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh Ah"
                                              << "2c" << RB << Hi << 13 << 38;
        // The previous 2c is itself black, so 25 of the 26 black cards remain beside the 13
        // diamonds.
        QTest::newRow("black, all hearts seen") << "2h 3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh Ah"
                                                << "2c" << RB << Lo << 25 << 38;
        QTest::newRow("previous not in seen still counts as seen") << ""
                                                                   << "Kh" << RB << Hi << 25 << 51;
    }
    void NextGuess() {
        QFETCH(QString, seen);
        QFETCH(QString, previous);
        QFETCH(int, mode);
        QFETCH(int, guess);
        QFETCH(int, wins);
        QFETCH(int, left);
        const int16_t prev = ParseCardName(previous.toStdString());
        const CardSet set = MakeCardSet(Parse(seen));
        const Fraction f = NextGuessChance(set, prev, GambleMode(mode), GambleGuess(guess));
        // The rows keep the raw counts for reading; Reduced brings 24 of 51 to 8/17.
        QCOMPARE(f, Reduced(wins, left));

        // The same count, card by card.
        const uint64_t all = set | (1ull << (prev - 1));
        int counted = 0, cards = 0;
        for (int n = 1; n <= 52; ++n)
            if (!(all >> (n - 1) & 1)) {
                ++cards;
                counted += GuessWins(prev, n, GambleMode(mode), guess);
            }
        QCOMPARE(f, Reduced(counted, cards));
    }

    void RunsMatchEnumeration_data() {
        QTest::addColumn<QString>("seen");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("guesses");
        const int HL = GambleHigherLower, RB = GambleRedBlack;
        // Every previous card below is one of these eight, as WinRun needs. That leaves 44 cards,
        // so three guesses look at no more than 88 * 86 * 84 last cards, about 636,000; one more
        // guess would multiply that by up to 82.
        const QString hand = "Qs Qd 7c 7h 2s 9d 4c Jh";
        QTest::newRow("two guesses after a seven") << hand << "7c" << HL << 2;
        QTest::newRow("three guesses after a queen") << hand << "Qd" << HL << 3;
        QTest::newRow("red/black, three guesses") << hand << "9d" << RB << 3;
    }
    void RunsMatchEnumeration() {
        QFETCH(QString, seen);
        QFETCH(QString, previous);
        QFETCH(int, mode);
        QFETCH(int, guesses);
        const GambleMode m = GambleMode(mode);
        const CardSet set = MakeCardSet(Parse(seen));
        const int16_t prev = ParseCardName(previous.toStdString());
        const Fraction exact = GambleWinChance(set, prev, m, guesses);
        CompareChance(exact.Value(), WinRun(set, prev, m, guesses));
        // The better button now, given the guesses still to come.
        const Fraction hi = GuessWinChance(set, prev, m, GuessHighOrRed, guesses);
        const Fraction lo = GuessWinChance(set, prev, m, GuessLowOrBlack, guesses);
        QVERIFY(qAbs(hi.Value() - WinRun(set, prev, m, guesses, GuessHighOrRed)) < 1e-12);
        QVERIFY(qAbs(lo.Value() - WinRun(set, prev, m, guesses, GuessLowOrBlack)) < 1e-12);
        // Both sides are exact fractions, so no tolerance is needed: the best run has to be one of
        // the two first guesses, not merely near it.
        QVERIFY(exact == hi || exact == lo);
    }

    // With the reference card still to come, as just after the raise.
    void RunsMatchEnumerationFromTheRaise_data() {
        QTest::addColumn<QString>("seen");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("guesses");
        const int HL = GambleHigherLower, RB = GambleRedBlack;
        const QString hand = "Qs Qd 7c 7h 2s 9d 4c Jh";
        QTest::newRow("reference still to come, two guesses") << hand << HL << 2;
        QTest::newRow("red/black from the raise, two guesses") << hand << RB << 2;
        // A deck of eight cards: where a greedy guess would go wrong.
        const QString most = "2h 3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh Ah 2d 3d 4d 5d 6d 7d 8d 9d Td Jd "
                             "Qd Kd Ad 2c 3c 4c 5c 6c 7c 8c 9c Tc Jc Qc Kc Ac 2s 3s 4s 5s 6s";
        // The cards left are 7s to As. The reference and four guesses use five of the eight, so
        // each card drawn shifts the later odds strongly.
        QTest::newRow("eight cards left, four guesses from the raise") << most << HL << 4;
        // All eight are spades, so black is right at every step and the chance is 1.
        QTest::newRow("eight cards left, four red/black") << most << RB << 4;
    }
    void RunsMatchEnumerationFromTheRaise() {
        QFETCH(QString, seen);
        QFETCH(int, mode);
        QFETCH(int, guesses);
        const GambleMode m = GambleMode(mode);
        const CardSet set = MakeCardSet(Parse(seen));
        // A previous card of 0 tells GambleWinChance that the reference is still to be drawn.
        CompareChance(GambleWinChance(set, 0, m, guesses).Value(),
                      WinRunFromRaise(set, m, guesses));
    }

    void FreshDeckValues() {
        // From a full deck the reference card's colour leaves the other
        // colour one card richer; no run of best guesses is worth less than
        // the win kept.
        QCOMPARE(GambleWinChance(0, 0, GambleRedBlack, 1), (Fraction{26, 51}));
        // Each right guess doubles the win, so k of them pay 2^k. One red/black guess gives 26/51
        // * 2 = 52/51, just above the 1 of keeping it.
        for (int mode : {GambleHigherLower, GambleRedBlack})
            for (int k = 1; k <= 4; ++k)
                QVERIFY(GambleWinChance(0, 0, GambleMode(mode), k).Value() * (1 << k) >= 1);
        QCOMPARE(GambleWinChance(0, 0, GambleHigherLower, 0), (Fraction{1, 1}));
    }

    // NextGuess trusts GuessWins, this file's own wording of the rule. Here JudgeGuess decides
    // instead, so a change to the table's handling of ties or colours shows up.
    void NextGuessAgreesWithTheTable() {
        // Every previous card, every next one, both modes and both guesses:
        // the chance of the next guess counts exactly the cards the table's
        // own verdict calls right.
        for (GambleMode mode : {GambleHigherLower, GambleRedBlack})
            for (GambleGuess guess : {GuessHighOrRed, GuessLowOrBlack})
                for (int16_t previous = 1; previous <= PlayingCards; ++previous) {
                    int64_t right = 0;
                    for (int next = 1; next <= PlayingCards; ++next)
                        if (next != previous)
                            right +=
                                JudgeGuess(mode, guess, DescribeCard(previous), DescribeCard(next))
                                    ->right;
                    const Fraction chance =
                        NextGuessChance(MakeCardSet({previous}), previous, mode, guess);
                    QVERIFY2(chance == (Fraction{right, PlayingCards - 1}),
                             qPrintable(QStringLiteral("mode %1 guess %2 after %3: %4/%5")
                                            .arg(mode)
                                            .arg(guess)
                                            .arg(CardName(previous).c_str())
                                            .arg(chance.Numerator)
                                            .arg(chance.Denominator)));
                }
    }

    // Arguments that describe no gamble give 0/1. The last case has 64 - 14 = 50 bits set, so two
    // cards are left where a reference and two guesses need three.
    void BadArguments() {
        QCOMPARE(NextGuessChance(0, 0, GambleHigherLower, GuessHighOrRed), (Fraction{0, 1}));
        QCOMPARE(NextGuessChance(0, 53, GambleHigherLower, GuessHighOrRed), (Fraction{0, 1}));
        QCOMPARE(GambleWinChance(0, 0, GambleHigherLower, -1), (Fraction{0, 1}));
        // Fewer cards left than the run needs.
        QCOMPARE(GambleWinChance(~0ull >> 12 >> 2, 0, GambleRedBlack, 2), (Fraction{0, 1}));
    }
};

// Runs the slots without an application object, so tests added here cannot rely on one. The moc
// include after it is needed because the Q_OBJECT class is declared in a source file.
QTEST_APPLESS_MAIN(TestGambleOdds)
#include "test_gamble_odds.moc"
