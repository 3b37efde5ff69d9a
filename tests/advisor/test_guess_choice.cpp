// The better gamble button from the engine's exact chances: the next card
// first, the run over the guesses left only where the next card is even.
#include "advisor/GuessChoice.h"
#include "tests/support/CardNumbers.h"

#include <QtTest>
#include <bit>

using namespace advisor;
using namespace strategy;

Q_DECLARE_METATYPE(GuessReason)

class GuessChoiceTest : public QObject {
    Q_OBJECT
  private slots:
    void betterGuess_data();
    void betterGuess();
};

void GuessChoiceTest::betterGuess_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("seen"); // the previous card last
    QTest::addColumn<int>("guesses");
    QTest::addColumn<GuessReason>("reason");
    QTest::addColumn<int>("better");
    QTest::addColumn<int>("high"); // cards left that win HIGHER or RED
    QTest::addColumn<int>("low");
    const QList<int> fourRedFiveBlack = {Hearts(2), Hearts(3), Diamonds(2), Diamonds(3), Clubs(2),
                                         Clubs(3),  Clubs(4),  Spades(2),   Spades(3)};
    // The run to the limit ties; the next card does not.
    QTest::newRow("RED 22 against BLACK 21 of 43, four guesses left")
        << int(GambleRedBlack) << fourRedFiveBlack << 4 << GuessReason::NextCard
        << int(GuessHighOrRed) << 22 << 21;
    QTest::newRow("RED 22 against BLACK 21 of 43, the last guess")
        << int(GambleRedBlack) << fourRedFiveBlack << 1 << GuessReason::NextCard
        << int(GuessHighOrRed) << 22 << 21;
    QTest::newRow("23 against 23 of 46 in RED/BLACK")
        << int(GambleRedBlack)
        << QList<int>{Hearts(2), Hearts(3), Diamonds(2), Clubs(2), Clubs(3), Spades(2)} << 4
        << GuessReason::Even << -1 << 23 << 23;
    // Four aces held, an eight of diamonds thrown, a king drawn, the seven of
    // clubs to compare with: LOWER wins the next card more often, HIGHER the run.
    const QList<int> aces = {Hearts(1),   Diamonds(1), Spades(1), Clubs(1),
                             Diamonds(8), Clubs(13),   Clubs(7)};
    QTest::newRow("LOWER 23 against HIGHER 22 of 45, HIGHER better over four")
        << int(GambleHigherLower) << aces << 4 << GuessReason::NextCard << int(GuessLowOrBlack)
        << 22 << 23;
    const QList<int> even = {Hearts(1), Hearts(8), Hearts(9), Hearts(10), Hearts(11), Hearts(7)};
    QTest::newRow("23 against 23 of 46, HIGHER better over three")
        << int(GambleHigherLower) << even << 3 << GuessReason::Run << int(GuessHighOrRed) << 23
        << 23;
    QTest::newRow("23 against 23 of 46, the last guess")
        << int(GambleHigherLower) << even << 1 << GuessReason::Even << -1 << 23 << 23;
    QTest::newRow("nothing beats an ace")
        << int(GambleHigherLower) << QList<int>{Hearts(2), Spades(1)} << 4 << GuessReason::NextCard
        << int(GuessLowOrBlack) << 0 << 50;
    QTest::newRow("at the limit no guess is advised")
        << int(GambleHigherLower) << aces << 0 << GuessReason::NoGuess << -1 << 0 << 0;
}

void GuessChoiceTest::betterGuess() {
    QFETCH(int, mode);
    QFETCH(QList<int>, seen);
    QFETCH(int, guesses);
    QFETCH(int, better);
    QFETCH(int, high);
    QFETCH(int, low);
    std::vector<int16_t> cards(seen.begin(), seen.end());
    const CardSet set = MakeCardSet(cards);
    const int16_t previous = cards.back();
    const int left = 52 - std::popcount(set);
    const GuessChoice c = ChooseGuess(set, previous, GambleMode(mode), guesses);
    QTEST(c.Reason, "reason");
    QCOMPARE(c.Better, better);
    if (c.Reason != GuessReason::NoGuess) {
        QCOMPARE(c.Next[GuessHighOrRed], Reduced(high, left));
        QCOMPARE(c.Next[GuessLowOrBlack], Reduced(low, left));
    }
    if (c.Reason == GuessReason::Run) {
        QVERIFY(!(c.Run[GuessHighOrRed] == c.Run[GuessLowOrBlack]));
        QCOMPARE(c.Run[better],
                 GuessWinChance(set, previous, GambleMode(mode), GambleGuess(better), guesses));
    }
    // Only the other button of a choice that has a better one is a mistake.
    for (int guess : {0, 1})
        QCOMPARE(IsWeakerGuess(c, guess), better >= 0 && guess != better);
}

QTEST_GUILESS_MAIN(GuessChoiceTest)
#include "test_guess_choice.moc"
