// The double-up gamble: guesses in both modes, the step limit and the take.
#include "table_fixture.h"

#include <QtTest>

// Qt Test runs the private slots as tests, except that a slot ending in _data fills the rows for
// its namesake, which then runs once per row. The helpers below bring the table to a flush worth 7
// and raise, guess or take from there. Credit, HandWin, RaiseMode and MaxRaise are globals, so
// they are assigned after the TableFixture is built and before the clicks they should affect.
class GambleTest : public QObject {
    Q_OBJECT
  private slots:
    void guessRight_data();
    void guessRight();
    void guessWrong_data();
    void guessWrong();
    void stepLimit_data();
    void stepLimit();
    void snapshotFollowsTheSteps_data();
    void snapshotFollowsTheSteps();
    void takeCountingUp_data();
    void takeCountingUp();
    void takeAtOnce_data();
    void takeAtOnce();
    void wrongGuessWithoutCreditEndsTheGame_data();
    void wrongGuessWithoutCreditEndsTheGame();
    void overflowLeavesTheMoneyAsItWas_data();
    void overflowLeavesTheMoneyAsItWas();
    void overflowOfARightGuessLeavesTheMoneyAsItWas_data();
    void overflowOfARightGuessLeavesTheMoneyAsItWas();
    void characterFollowsTheCredit_data();
    void characterFollowsTheCredit();
};

// Mode 6 with a flush of 7 waiting; hearts 2, 5, 7, 9, jack are on the table.
static void WinAFlush(TableFixture& f) {
    f.StartHand();
    // Holding all five positions means the draw replaces nothing, hence the empty last list.
    f.PlayHand({Hearts(2), Hearts(5), Hearts(7), Hearts(9), Hearts(11)}, {1, 2, 3, 4, 5}, {});
    // A failed QCOMPARE returns from this helper alone. The calling test carries on, so one broken
    // win can show up as several failures.
    QCOMPARE(f.table->GameMode, int16_t(ModeWin));
}

// Raises and guesses without checks in between, for tests that look at what follows. The reference
// is queued before the raise and the next card after it, because the raise draws the one and the
// guess the other. A reference of 0 queues nothing for the raise.
static void RaiseAndGuess(TableFixture& f, int reference, int next, bool high) {
    if (reference) f.Deck({reference});
    f.table->imgRaise_MouseDown(1);
    f.Deck({next});
    if (high)
        f.table->imgHigh_MouseDown(1);
    else
        f.table->imgLow_MouseDown(1);
}

// From a flush won under raiseMode: raises on reference, checks the screen
// that asks for the guess, then guesses high (HIGHER or RED) or low on next.
static void GuessOnAFlush(TableFixture& f, int raiseMode, int reference, int next, bool high) {
    RaiseMode = static_cast<int16_t>(raiseMode);
    WinAFlush(f);
    f.Deck({reference});
    f.table->imgRaise_MouseDown(1);
    QCOMPARE(f.table->GameMode, int16_t(ModeGuess));
    QCOMPARE(f.Info(), raiseMode == 0 ? QStringLiteral("Select HIGHER or LOWER...")
                                      : QStringLiteral("Select RED or BLACK..."));
    // After the raise the first place shows the card to judge against, the second a card back for
    // the one still to come, and the third is blank.
    QCOMPARE(f.table->imgCard[0]->Picture(), reference);
    QCOMPARE(f.table->imgCard[1]->Picture(), CardBackPicture);
    QCOMPARE(f.table->imgCard[2]->Picture(), 0);
    // These are the pictures of enabled buttons; a disabled one shows the number one above, such
    // as 89 for 88.
    QCOMPARE(f.table->imgHigh->Picture(), raiseMode == 0 ? 88 : 92);
    QCOMPARE(f.table->imgLow->Picture(), raiseMode == 0 ? 90 : 94);

    f.Deck({next});
    if (high)
        f.table->imgHigh_MouseDown(1);
    else
        f.table->imgLow_MouseDown(1);
    QCOMPARE(f.table->imgCard[1]->Picture(), next);
    // The first raise and its guess bring the count to 2, whether the guess is right or wrong.
    // This offset of one is why a limit of 5 allows four guesses.
    QCOMPARE(RaiseCount, int16_t(2));
}

void GambleTest::guessRight_data() {
    QTest::addColumn<int>("raiseMode");
    QTest::addColumn<int>("reference");
    QTest::addColumn<int>("next");
    QTest::addColumn<bool>("high");
    QTest::newRow("higher, right") << 0 << Clubs(7) << Diamonds(9) << true;
    QTest::newRow("equal counts as lower") << 0 << Clubs(7) << Diamonds(7) << false;
    // In mode 1 the suit of the next card decides: the 9 of diamonds is red, whatever the colour
    // of the reference.
    QTest::newRow("red, right") << 1 << Clubs(7) << Diamonds(9) << true;
    QTest::newRow("black, right") << 1 << Diamonds(7) << Spades(9) << false;
}

void GambleTest::guessRight() {
    QFETCH(int, raiseMode);
    QFETCH(int, reference);
    QFETCH(int, next);
    QFETCH(bool, high);
    TableFixture f;
    GuessOnAFlush(f, raiseMode, reference, next, high);
    // One right guess doubles 7 to 14. The credit checked below stays at 49, because a win is kept
    // apart in HandWin until it is taken.
    QCOMPARE(HandWin, Currency::FromUnits(14));
    QCOMPARE(f.table->GameMode, int16_t(ModeWin));
    QCOMPARE(f.table->imgCharacter->Picture(), 303);
    QCOMPARE(f.Info(), QStringLiteral("You can RAISE or TAKE..."));
    QCOMPARE(Credit, Currency::FromUnits(49));
}

void GambleTest::guessWrong_data() {
    QTest::addColumn<int>("raiseMode");
    QTest::addColumn<int>("reference");
    QTest::addColumn<int>("next");
    QTest::addColumn<bool>("high");
    QTest::addColumn<QString>("outcome");
    // The outcome names what the next card turned out to be, so it is the opposite of the losing
    // guess.
    QTest::newRow("lower, wrong") << 0 << Clubs(7) << Diamonds(9) << false << "!!! HIGHER !!!";
    QTest::newRow("equal loses higher") << 0 << Clubs(7) << Diamonds(7) << true << "!!! LOWER !!!";
    // The ace has number 1 but ranks above the king, so a 13 after it is LOWER. The next row tests
    // the same rule from the other side.
    QTest::newRow("nothing beats an ace")
        << 0 << Clubs(1) << Diamonds(13) << true << "!!! LOWER !!!";
    QTest::newRow("ace above a two") << 0 << Clubs(2) << Diamonds(1) << false << "!!! HIGHER !!!";
    QTest::newRow("red, wrong") << 1 << Clubs(7) << Spades(9) << true << "!!! BLACK !!!";
    QTest::newRow("black, wrong") << 1 << Clubs(7) << Hearts(12) << false << "!!! RED !!!";
}

void GambleTest::guessWrong() {
    QFETCH(int, raiseMode);
    QFETCH(int, reference);
    QFETCH(int, next);
    QFETCH(bool, high);
    QFETCH(QString, outcome);
    TableFixture f;
    GuessOnAFlush(f, raiseMode, reference, next, high);
    // A wrong guess costs the win and not the credit, since the stake was paid when the bet was
    // placed. With a unit or more left, the table goes back to betting.
    QVERIFY(HandWin.IsZero());
    QCOMPARE(f.table->GameMode, int16_t(ModePlaceBet));
    QCOMPARE(f.table->imgCharacter->Picture(), 304);
    QCOMPARE(f.Info(), outcome + QStringLiteral(" You Lose! Place your Bet..."));
    QCOMPARE(f.table->lblHand->text(), QStringLiteral("0"));
    QCOMPARE(Credit, Currency::FromUnits(49));
}

void GambleTest::stepLimit_data() {
    QTest::addColumn<int>("maxRaise");
    QTest::addColumn<int>("guesses");
    // The number of guesses is MaxRaise minus one, but at least one: 5 gives 4, while 2 and 1 both
    // give 1.
    QTest::newRow("5 gives four guesses") << 5 << 4;
    QTest::newRow("3 gives two guesses") << 3 << 2;
    QTest::newRow("2 gives one guess") << 2 << 1;
    QTest::newRow("1 gives one guess too") << 1 << 1;
}

void GambleTest::stepLimit() {
    QFETCH(int, maxRaise);
    QFETCH(int, guesses);
    TableFixture f;
    MaxRaise = static_cast<int16_t>(maxRaise);
    WinAFlush(f);
    // The ranks climb by two, so HIGHER is right at each step. The first raise draws rising[0];
    // after that the card just guessed becomes the reference, which is why the loop queues a
    // single card per guess.
    const int rising[5] = {Clubs(2), Diamonds(4), Spades(6), Clubs(8), Diamonds(10)};
    f.Deck({rising[0]});
    for (int g = 1; g <= guesses; ++g) {
        QVERIFY2(f.table->imgRaise->isEnabled(), qPrintable(QString::number(g)));
        f.table->imgRaise_MouseDown(1);
        f.Deck({rising[g]});
        f.table->imgHigh_MouseDown(1);
        QCOMPARE(f.table->GameMode, int16_t(ModeWin));
    }
    // The shift doubles once per guess: 7 << 4 is 112 after four guesses, 7 << 1 is 14 after one.
    QCOMPARE(HandWin, Currency::FromUnits(7 << guesses));
    QVERIFY(!f.table->imgRaise->isEnabled());
    QCOMPARE(f.table->imgRaise->Picture(), 85);
    QVERIFY(f.table->imgTake->isEnabled());
    QCOMPARE(f.Info(), QStringLiteral("TAKE your Hand, please..."));
    // The key does nothing on the disabled button either.
    f.table->KeyDown(Qt::Key_R, Qt::NoModifier);
    QCOMPARE(f.table->GameMode, int16_t(ModeWin));
    QVERIFY(RaiseCount <= 5);
}

void GambleTest::snapshotFollowsTheSteps_data() {
    QTest::addColumn<int>("maxRaise");
    for (int m = 1; m <= 5; ++m)
        QTest::addRow("max raise %d", m) << m;
}

// What an observer reads at each step of a gamble won to the end: the
// guesses left are the raises the table goes on to allow, and the previous
// card is the one the next guess is judged against.
void GambleTest::snapshotFollowsTheSteps() {
    QFETCH(int, maxRaise);
    TableFixture f;
    MaxRaise = static_cast<int16_t>(maxRaise);
    WinAFlush(f);
    const int rising[5] = {Clubs(2), Diamonds(4), Spades(6), Clubs(8), Diamonds(10)};
    std::vector<TableSnapshot> atWin, atGuess;
    f.Deck({rising[0]});
    int guesses = 0;
    // The loop follows the button instead of a computed count, so the number of guesses is
    // measured on the table and compared with the formula afterwards.
    for (; f.table->imgRaise->isEnabled(); ++guesses) {
        QVERIFY(guesses < 5);
        atWin.push_back(f.table->Snapshot());
        f.table->imgRaise_MouseDown(1);
        atGuess.push_back(f.table->Snapshot());
        f.Deck({rising[guesses + 1]});
        f.table->imgHigh_MouseDown(1);
        QCOMPARE(f.table->GameMode, int16_t(ModeWin));
    }
    // One more snapshot after the last guess: atWin ends with guesses + 1 entries and atGuess with
    // guesses, as the bounds of the two loops below require.
    atWin.push_back(f.table->Snapshot());
    QCOMPARE(guesses, maxRaise == 1 ? 1 : maxRaise - 1);
    for (int k = 0; k <= guesses; ++k) {
        QCOMPARE(atWin[k].Mode, int16_t(ModeWin));
        QCOMPARE(atWin[k].GuessesLeft, guesses - k);
        // Before the first raise there is no previous card and the field reads 0. After k right
        // guesses it is rising[k], the card last drawn.
        QCOMPARE(atWin[k].PreviousCard, int16_t(k == 0 ? 0 : rising[k]));
        QCOMPARE(atWin[k].Win, Currency::FromUnits(7 << k));
    }
    for (int k = 0; k < guesses; ++k) {
        QCOMPARE(atGuess[k].Mode, int16_t(ModeGuess));
        QCOMPARE(atGuess[k].GuessesLeft, guesses - k); // the pending guess counts
        QCOMPARE(atGuess[k].PreviousCard, int16_t(rising[k]));
        // Card c is bit c - 1 of SeenCards, so card numbers start at 1. The reference must be
        // marked as seen while the guess is still open.
        QVERIFY(atGuess[k].SeenCards >> (rising[k] - 1) & 1);
    }
}

// Takes the flush's 7 with button: the credit 56 is the best credit, a bet to place next.
static void TakeTheFlush(TableFixture& f, int button) {
    WinAFlush(f);
    // Drops the sounds and pauses of the hand, so that the callers count those of the take alone.
    f.os->ClearRecords();
    f.table->imgTake_MouseDown(button);
    QCOMPARE(Credit, Currency::FromUnits(56));
    QVERIFY(HandWin.IsZero());
    QCOMPARE(BestCredit, Currency::FromUnits(56));
    QCOMPARE(f.table->GameMode, int16_t(ModePlaceBet));
    QCOMPARE(f.Info(), QStringLiteral("Place your Bet..."));
    QCOMPARE(f.table->lblCredit->palette().color(QPalette::WindowText), QColor(Qt::white));
}

void GambleTest::takeCountingUp_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("left counts up") << 1;
}

void GambleTest::takeCountingUp() {
    QFETCH(int, button);
    TableFixture f;
    TakeTheFlush(f, button);
    // Seven copies of sound 8, not the values 7 and 8: the parentheses select the count-and-value
    // constructor. The win is counted up one unit at a time, with one sound and one 50 ms pause
    // per unit.
    QCOMPARE(f.Sounds(), std::vector<int>(7, 8));
    QCOMPARE(f.os->log.count(QStringLiteral("pause 50")), 7);
    // A lower credit later leaves the best credit alone.
    f.table->imgBet_MouseDown(1);
    QCOMPARE(BestCredit, Currency::FromUnits(56));
}

void GambleTest::takeAtOnce_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("right at once") << 2;
}

void GambleTest::takeAtOnce() {
    QFETCH(int, button);
    TableFixture f;
    TakeTheFlush(f, button);
    QVERIFY(f.Sounds().empty());
    QVERIFY(f.os->pauses.empty());
    f.table->imgBet_MouseDown(1);
    QCOMPARE(BestCredit, Currency::FromUnits(56));
}

void GambleTest::wrongGuessWithoutCreditEndsTheGame_data() {
    QTest::addColumn<QString>("credit");
    QTest::newRow("no credit") << "0";
    QTest::newRow("less than a unit counts as none") << "0.5";
}

void GambleTest::wrongGuessWithoutCreditEndsTheGame() {
    QFETCH(QString, credit);
    TableFixture f;
    WinAFlush(f);
    // Set after the win, because the hand needed a stake of its own.
    Credit = *Currency::ParseLeading(credit);
    f.os->ClearRecords();
    QString shownWhileWaiting;
    // The losing screen is gone when the click returns, so it is captured from inside the table's
    // wait, when the one-second pause is the last log entry. The isEmpty test keeps the first
    // capture.
    f.os->onDoEvents = [&] {
        if (!f.os->log.isEmpty() && f.os->log.last() == QStringLiteral("pause 1000") &&
            shownWhileWaiting.isEmpty())
            shownWhileWaiting =
                QString::number(f.table->imgCharacter->Picture()) + QLatin1Char(' ') + f.Info();
    };
    RaiseAndGuess(f, Clubs(7), Diamonds(9), false);
    // The hook refers to locals of this test and is detached before a failing check can return
    // early.
    f.os->onDoEvents = nullptr;
    QCOMPARE(shownWhileWaiting, QStringLiteral("305 !!! HIGHER !!! You Lose! No more Credit!"));
    QCOMPARE(f.table->GameMode, int16_t(ModeInsertCoin));
    QCOMPARE(f.os->log.count(QStringLiteral("pause 1000")), 2);
    QVERIFY(f.os->inputs.empty()); // no take, so no top-ten offer
    QCOMPARE(f.Info(), QStringLiteral("Insert Coin..."));
}

// Credit and win set as given on a flush's win, what is on record cleared.
static void SetTheMoney(TableFixture& f, qint64 credit, qint64 win) {
    // The hand comes first because it sets both amounts itself. Raw values replace them
    // afterwards, so that sums next to the 64-bit limit can be given exactly.
    WinAFlush(f);
    Credit = Currency::FromRaw(credit);
    HandWin = Currency::FromRaw(win);
    f.os->ClearRecords();
}

// The refusal of a sum the currency cannot hold, with the money as it was.
static void CheckTheOverflowRefused(TableFixture& f, qint64 credit, qint64 win) {
    QCOMPARE(f.os->boxes.size(), size_t(1));
    QCOMPARE(
        f.os->boxes[0].text,
        QStringLiteral("The amount is too large for the table: credit and win stay as they were."));
    QCOMPARE(f.os->boxes[0].icon, platform::MsgIcon::Error);
    QCOMPARE(Credit.Raw(), credit);
    QCOMPARE(HandWin.Raw(), win);
    QVERIFY(!f.table->Busy);
}

void GambleTest::overflowLeavesTheMoneyAsItWas_data() {
    QTest::addColumn<int>("button"); // 1 take counting, 2 take at once
    QTest::addColumn<qint64>("credit");
    QTest::addColumn<qint64>("win");
    const qint64 unit = Currency::Scale;
    // The sum passes INT64_MAX by four units. Counting up, three units would still fit, so this
    // row would expose a take that notices the overflow halfway.
    QTest::newRow("take counting up") << 1 << qint64(INT64_MAX - 3 * unit) << qint64(7 * unit);
    QTest::newRow("take at once") << 2 << qint64(INT64_MAX - 3 * unit) << qint64(7 * unit);
}

void GambleTest::overflowLeavesTheMoneyAsItWas() {
    QFETCH(int, button);
    QFETCH(qint64, credit);
    QFETCH(qint64, win);
    TableFixture f;
    SetTheMoney(f, credit, win);
    f.table->imgTake_MouseDown(button);
    CheckTheOverflowRefused(f, credit, win);
    QCOMPARE(f.table->GameMode, int16_t(ModeWin));
    QVERIFY(f.os->pauses.empty()); // nothing was counted before the refusal
}

void GambleTest::overflowOfARightGuessLeavesTheMoneyAsItWas_data() {
    QTest::addColumn<qint64>("credit");
    QTest::addColumn<qint64>("win");
    // INT64_MAX / 2 + 1 is 2 to the power 62, the smallest win whose double no longer fits; one
    // less would double to INT64_MAX - 1.
    QTest::newRow("doubling a right guess")
        << qint64(49 * Currency::Scale) << qint64(INT64_MAX / 2 + 1);
}

void GambleTest::overflowOfARightGuessLeavesTheMoneyAsItWas() {
    QFETCH(qint64, credit);
    QFETCH(qint64, win);
    TableFixture f;
    SetTheMoney(f, credit, win);
    RaiseAndGuess(f, Clubs(7), Diamonds(9), true);
    CheckTheOverflowRefused(f, credit, win);
}

void GambleTest::characterFollowsTheCredit_data() {
    QTest::addColumn<QString>("credit");
    QTest::addColumn<int>("picture");
    QTest::newRow("5,000") << "5000" << 303;
    // Half a unit above 5,000 still shows 303; the change to 306 is tested at 5,001.
    QTest::newRow("5,000.50") << "5000.5" << 303;
    QTest::newRow("5,001") << "5001" << 306;
}

void GambleTest::characterFollowsTheCredit() {
    QFETCH(QString, credit);
    QFETCH(int, picture);
    TableFixture f;
    WinAFlush(f);
    Credit = *Currency::ParseLeading(credit);
    RaiseAndGuess(f, Clubs(7), Diamonds(9), true);
    QCOMPARE(f.table->imgCharacter->Picture(), picture);
}

// The class is defined in a .cpp file, so the moc output is included after it; without it the
// Q_OBJECT members would be missing at link time.
QTEST_MAIN(GambleTest)
#include "test_gamble.moc"
