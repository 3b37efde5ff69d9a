// Whole hands on the table: bet, deal, hold, draw and the end of a game.
#include "table_fixture.h"

#include "rules/mdlHands.h"

#include <QtTest>

using platform::MsgAnswer;

// Each test builds its own fixture, queues the cards to come and clicks through the table's mouse
// handlers, then reads the globals, the labels and the recorded log. The same Deal button deals
// when a bet stands and draws when the table is in ModeHold, so the cards queued before a click
// must fit the step it performs.
class HandCycleTest : public QObject {
    Q_OBJECT
  private slots:
    void dealtFlushKeptPays();
    void flushBrokenOnTheDrawLoses();
    void lossWithoutCreditEndsTheGameAndOffersTheTopTen();
    void firstDealAndDrawSoundAndPace();
    void lastBetDealWithTooLittleCredit_data();
    void lastBetDealWithTooLittleCredit();
    void lossLeavingLessThanAUnitEndsTheGame();
    void holdsToggleByButton();
    void clicksDuringTheDealAreIgnored();
    void betRaisesUpToMaxBet();
    void newAsksOnlyWithCreditLeft();
};

// The array behind a namespace-scope initializer_list lives as long as the list itself, so the
// tests can pass it around freely.
const std::initializer_list<int> DealtFlush = {Hearts(2), Hearts(5), Hearts(7), Hearts(9),
                                               Hearts(11)};
// Five different ranks in mixed suits with no run of five: it pays nothing, dealt or drawn.
const std::initializer_list<int> Nothing = {Spades(1), Clubs(2), Diamonds(3), Clubs(7), Spades(9)};

void HandCycleTest::dealtFlushKeptPays() {
    TableFixture f;
    f.StartHand();
    QCOMPARE(Credit, Currency::FromUnits(49));
    f.PlayHand(DealtFlush, {1, 2, 3, 4, 5}, {});
    QCOMPARE(f.table->GameMode, int16_t(ModeWin));
    QCOMPARE(HandWin, Currency::FromUnits(7));
    QCOMPARE(f.table->imgCharacter->Picture(), 303);
    QCOMPARE(f.Info(), QStringLiteral("You can RAISE or TAKE..."));
    // The bar marks the flush row (row 4) and the row stays white after the flash.
    QVERIFY(!f.table->imgShowHand->isHidden());
    // Row 0 is the top hand and row 7 Two Pair; the bar must sit at the same height as the row
    // that won.
    QCOMPARE(f.table->imgShowHand->y(), f.table->lblValidHand[4]->y());
    QCOMPARE(f.table->lblValidHand[4]->palette().color(QPalette::WindowText), QColor(Qt::white));
    for (int p = 0; p < 5; ++p)
        QCOMPARE(f.table->imgCard[p]->Picture(), std::data(DealtFlush)[p]);
    QVERIFY(!f.table->imgBet->isEnabled());
    QVERIFY(f.table->imgTake->isEnabled() && f.table->imgRaise->isEnabled());
}

void HandCycleTest::flushBrokenOnTheDrawLoses() {
    TableFixture f;
    f.StartHand();
    f.Deck(DealtFlush);
    // The deal and the draw are clicked one by one here, rather than through PlayHand, to check
    // the table between them.
    f.table->imgDeal_MouseDown(1);
    QCOMPARE(f.table->GameMode, int16_t(ModeHold));
    QCOMPARE(f.Info(), QStringLiteral("Current Hand : Flush!"));
    QCOMPARE(f.table->imgCharacter->Picture(), 302);
    // The win shown while holding is provisional: the 7 is there before the draw and gone after
    // it.
    QCOMPARE(HandWin, Currency::FromUnits(7));
    QCOMPARE(f.table->lblHand->text(), QStringLiteral("7"));

    // Nothing is held, so the draw replaces the whole flush and five cards are needed.
    f.Deck(Nothing);
    f.table->imgDeal_MouseDown(1);
    QCOMPARE(f.table->GameMode, int16_t(ModePlaceBet));
    QCOMPARE(f.Info(), QStringLiteral("You Lose! Place your Bet..."));
    QCOMPARE(f.table->imgCharacter->Picture(), 304);
    QVERIFY(HandWin.IsZero());
    QCOMPARE(Credit, Currency::FromUnits(49));
    QVERIFY(f.table->imgShowHand->isHidden());
    QVERIFY(f.table->imgBet->isEnabled() && f.table->imgDeal->isEnabled());
}

void HandCycleTest::lossWithoutCreditEndsTheGameAndOffersTheTopTen() {
    TableFixture f;
    StartCredit = 0;
    // A StartCredit of 0 makes New ask for the credit, and this is the answer it gets.
    f.os->inputAnswers = {QStringLiteral("1")};
    f.table->lblNew_Click();
    QCOMPARE(Credit, Currency::FromUnits(1));
    // Win 7 with the one unit, take it at once, then stake all 7 and lose.
    f.table->imgBet_MouseDown(1);
    f.PlayHand(DealtFlush, {1, 2, 3, 4, 5}, {});
    f.table->imgTake_MouseDown(2);
    QCOMPARE(Credit, Currency::FromUnits(7));
    QCOMPARE(BestCredit, Currency::FromUnits(7));
    for (int i = 0; i < 7; ++i)
        f.table->imgBet_MouseDown(1);
    // The first click after the take starts a new bet instead of adding to the old 1, so seven
    // clicks stake 7 and leave nothing.
    QCOMPARE(Bet, int16_t(7));
    QVERIFY(Credit.IsZero());

    f.os->ClearRecords();
    f.os->inputAnswers = {QStringLiteral("Ada")};
    f.PlayHand(Nothing, {}, {Spades(2), Clubs(4), Diamonds(6), Clubs(8), Spades(10)});
    QCOMPARE(f.table->GameMode, int16_t(ModeInsertCoin));
    QCOMPARE(f.Info(), QStringLiteral("Insert Coin..."));
    QCOMPARE(f.os->inputs.size(), size_t(1));
    QCOMPARE(f.os->inputs[0].prompt,
             QStringLiteral("Insert your name, you are in the position number 1"));
    // One second before the offer and one after it.
    const QStringList& log = f.os->log;
    // A regular expression passed to QStringList::indexOf must match the whole entry, hence the
    // trailing .* for the text after "input".
    const int offer = log.indexOf(QRegularExpression(QStringLiteral("input .*")));
    // Guards the log[offer - 1] below, which would be out of range if no offer had been logged.
    QVERIFY(offer > 1);
    QCOMPARE(log[offer - 1], QStringLiteral("pause 1000"));
    QCOMPARE(log.mid(offer + 1).count(QStringLiteral("pause 1000")), 1);
    QVERIFY(BestCredit.IsZero());
}

void HandCycleTest::firstDealAndDrawSoundAndPace() {
    TableFixture f;
    f.table->lblNew_Click();
    f.os->ClearRecords();
    f.table->imgBet_MouseDown(1);
    QCOMPARE(f.Sounds(), std::vector<int>({0}));
    f.os->ClearRecords();
    f.Deck(Nothing);
    f.table->imgDeal_MouseDown(1);
    QCOMPARE(f.Sounds(), std::vector<int>({2, 4, 6, 8, 10}));
    // Each card: 5 ms after its sound, then 50 ms.
    QCOMPARE(f.os->log.count(QStringLiteral("pause 50")), 5);
    // The count compares whole entries, so "pause 5" does not pick up the "pause 50" ones.
    QCOMPARE(f.os->log.count(QStringLiteral("pause 5")), 5);

    f.table->imgCard_MouseDown(0, 1);
    f.table->imgCard_MouseDown(2, 1);
    f.os->ClearRecords();
    // Positions 0 and 2 are held, so three cards are enough; they go to positions 1, 3 and 4 in
    // that order.
    f.Deck({Hearts(4), Hearts(6), Hearts(8)});
    f.table->imgDeal_MouseDown(1);
    // Sound 9 opens the draw, followed by six more: one per card back and one per new card for the
    // three positions replaced.
    QCOMPARE(f.Sounds(), std::vector<int>({9, 1, 2, 3, 4, 5, 6}));
    // The draw: 200 ms for the draw sound, then 200 ms per card back and per new card.
    QCOMPARE(f.os->log.count(QStringLiteral("pause 200")), 1 + 3 + 3);
    QCOMPARE(f.os->log.count(QStringLiteral("pause 5")), 3 + 3);
    // Held positions kept their cards; the others were replaced in order.
    QCOMPARE(f.table->imgCard[0]->Picture(), Spades(1));
    QCOMPARE(f.table->imgCard[1]->Picture(), Hearts(4));
    QCOMPARE(f.table->imgCard[2]->Picture(), Diamonds(3));
    QCOMPARE(f.table->imgCard[3]->Picture(), Hearts(6));
    QCOMPARE(f.table->imgCard[4]->Picture(), Hearts(8));
}

void HandCycleTest::lastBetDealWithTooLittleCredit_data() {
    QTest::addColumn<QString>("credit");
    QTest::addColumn<int>("expectedBet");
    QTest::newRow("3 with a last bet of 5") << "3" << 3;
    // A half goes to the even neighbour, so 2.5 stakes 2 and 1.5 stakes 2 as well, while 1.25
    // stakes 1.
    QTest::newRow("2.5 with a last bet of 5") << "2.5" << 2;
    QTest::newRow("5 with a last bet of 5") << "5" << 5;
    QTest::newRow("1.5 with a last bet of 5") << "1.5" << 2;
    QTest::newRow("1.25 with a last bet of 5") << "1.25" << 1;
}

void HandCycleTest::lastBetDealWithTooLittleCredit() {
    QFETCH(QString, credit);
    QFETCH(int, expectedBet);
    TableFixture f;
    f.StartHand();
    // StartHand has already bet one unit; four more clicks make the last bet 5.
    for (int i = 0; i < 4; ++i)
        f.table->imgBet_MouseDown(1);
    QCOMPARE(Bet, int16_t(5));
    f.PlayHand(Nothing, {}, {Spades(2), Clubs(4), Diamonds(6), Clubs(8), Spades(10)});
    QCOMPARE(f.table->GameMode, int16_t(ModePlaceBet));
    Credit = *Currency::ParseLeading(credit);
    f.Deck(Nothing);
    // Deal without a new bet repeats the last one, cut down to what the credit allows.
    f.table->imgDeal_MouseDown(1);
    QCOMPARE(f.table->GameMode, int16_t(ModeHold));
    QCOMPARE(Bet, int16_t(expectedBet));
    // The stake uses up the whole credit, fraction included: 2.5 with a bet of 2 also ends at
    // zero.
    QVERIFY(Credit.IsZero());
    // The payouts must follow the reduced bet, not the last one: Two Pair pays 2 per unit, so 6
    // for a bet of 3.
    QCOMPARE(Payout[HandTwoPair], int16_t(2 * expectedBet));
}

void HandCycleTest::lossLeavingLessThanAUnitEndsTheGame() {
    // Half a unit cannot stake a hand: a loss that leaves it ends the game
    // instead of leaving a table that can neither deal nor end.
    TableFixture f;
    StartCredit = 0;
    f.os->inputAnswers = {QStringLiteral("1.5")};
    f.table->lblNew_Click();
    f.table->imgBet_MouseDown(1);
    f.os->inputAnswers = {QStringLiteral("Ada")};
    f.PlayHand(Nothing, {}, {Spades(2), Clubs(4), Diamonds(6), Clubs(8), Spades(10)});
    QCOMPARE(f.table->GameMode, int16_t(ModeInsertCoin));
    // The stake of 1 left 0.5 of the 1.5, and the end of the game clears that remainder too.
    QVERIFY(Credit.IsZero());
}

void HandCycleTest::holdsToggleByButton() {
    TableFixture f;
    f.StartHand();
    f.Deck(Nothing);
    f.table->imgDeal_MouseDown(1);
    f.os->ClearRecords();
    f.table->imgCard_MouseDown(0, 1);
    f.table->imgCard_MouseDown(2, 1);
    QCOMPARE(f.Sounds(), std::vector<int>({10, 10}));
    f.table->imgCard_MouseDown(3, 2); // right button: every position flips
    // Positions 0 and 2 were held, so the flip leaves 1, 3 and 4. The sixth element belongs to no
    // card and stays 0.
    const std::array<int16_t, 6> expected = {0, 1, 0, 1, 1, 0};
    QCOMPARE(Held, expected);
    for (int p = 0; p < 5; ++p)
        QCOMPARE(f.table->imgHold[p]->Picture(), Held[p] ? HeldPicture : NotHeldPicture);
    f.table->imgCard_MouseDown(1, 4); // the middle button does nothing
    QCOMPARE(Held, expected);
    // Two left clicks and one right click: flipping five positions makes one sound, and the middle
    // button none.
    QCOMPARE(f.Sounds().size(), size_t(3));
}

void HandCycleTest::clicksDuringTheDealAreIgnored() {
    TableFixture f;
    f.StartHand();
    f.Deck(Nothing);
    int clicks = 0;
    // The hook runs while the deal processes events, so these handlers are entered again from
    // inside imgDeal_MouseDown.
    f.os->onDoEvents = [&] {
        ++clicks;
        f.table->imgCard_MouseDown(0, 1);
        f.table->imgDeal_MouseDown(1);
        f.table->imgBet_MouseDown(1);
        f.table->lblNew_Click();
    };
    f.table->imgDeal_MouseDown(1);
    f.os->onDoEvents = nullptr;
    // Without this check the test would pass even if the hook had not run.
    QVERIFY(clicks > 0);
    QCOMPARE(f.table->GameMode, int16_t(ModeHold));
    QCOMPARE(Held[0], int16_t(0));
    QCOMPARE(Bet, int16_t(1));
    // New asks for confirmation when credit is left, so an empty list shows that its click was
    // dropped as well.
    QVERIFY(f.os->boxes.empty());
}

void HandCycleTest::betRaisesUpToMaxBet() {
    TableFixture f;
    MaxBet = 3;
    f.StartHand();
    f.table->imgBet_MouseDown(1);
    f.table->imgBet_MouseDown(1);
    QCOMPARE(Bet, int16_t(3));
    // The top hand pays 500 per unit, so 1,500 for a bet of 3.
    QCOMPARE(f.table->lblHandCredit[0]->text(), QStringLiteral("1,500"));
    f.Deck({Hearts(1)}); // the deck is left alone while the bet rises
    f.os->ClearRecords();
    f.table->imgBet_MouseDown(1);
    QCOMPARE(Bet, int16_t(3));
    QCOMPARE(Credit, Currency::FromUnits(47));
    // At the limit the click still makes its sound, but bet, credit and mode stay put.
    QCOMPARE(f.Sounds(), std::vector<int>({0}));
    QCOMPARE(f.table->GameMode, int16_t(ModeBetPlaced));
    // The queued card is still waiting, so the clicks drew nothing from the deck.
    QCOMPARE(Rng().scripted.size(), size_t(1));
}

void HandCycleTest::newAsksOnlyWithCreditLeft() {
    TableFixture f;
    f.table->lblNew_Click();
    QVERIFY(f.os->boxes.empty());
    QCOMPARE(Credit, Currency::FromUnits(50));
    QVERIFY(BestCredit.IsZero());
    f.table->imgBet_MouseDown(1);
    f.os->messageAnswers = {MsgAnswer::No};
    f.table->lblNew_Click();
    QCOMPARE(f.os->boxes.size(), size_t(1));
    QCOMPARE(f.os->boxes[0].text, QStringLiteral("Are you sure you want to Quit current hand?"));
    // No leaves the hand as it was, with the bet placed and the credit at 49.
    QCOMPARE(f.table->GameMode, int16_t(ModeBetPlaced));
    QCOMPARE(Credit, Currency::FromUnits(49));
    f.os->messageAnswers = {MsgAnswer::Yes};
    f.table->lblNew_Click();
    QCOMPARE(f.table->GameMode, int16_t(ModePlaceBet));
    // Yes starts over from the fixed start credit; the unit already staked does not carry over.
    QCOMPARE(Credit, Currency::FromUnits(50));
    QCOMPARE(Bet, int16_t(0));
}

QTEST_MAIN(HandCycleTest)
#include "test_hand_cycle.moc"
