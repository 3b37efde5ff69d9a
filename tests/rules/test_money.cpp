// The money rules: stakes, the gamble's verdict, the count-up step, levels.

#include "rules/mdlMoney.h"

#include <QTest>
#include <stdexcept>

namespace {
// The text must be a number that fits a Currency, because the optional is dereferenced without a
// check.
Currency Money(const char* text) {
    return *Currency::ParseLeading(QString::fromLatin1(text));
}
// Turns an optional stake into one string, so a single comparison covers the bet, the credit left
// and the case of no stake, and a failure prints in readable form.
QString Describe(const std::optional<Stake>& s) {
    return s ? QStringLiteral("bet %1 left %2").arg(s->bet).arg(s->credit.ToPlainText())
             : QStringLiteral("none");
}
} // namespace

// The functions under test take their amounts as arguments and return results, so no setup is
// needed between tests. Amounts are written as text and turned into Currency by Money; where a
// test slot has the same name as the function it checks, the call needs a leading ::.
class TestMoney : public QObject {
    Q_OBJECT

  private slots:
    // A last bet of 0 stands for none yet and becomes 1. When the credit doesn't cover the bet,
    // all of it is staked, rounded to a whole bet.
    void StakeForDeal_data() {
        QTest::addColumn<QString>("credit");
        QTest::addColumn<int>("lastBet");
        QTest::addColumn<QString>("stake");
        QTest::newRow("after New the deal bets 1") << "50" << 0 << "bet 1 left 49";
        QTest::newRow("the last bet again") << "50" << 5 << "bet 5 left 45";
        QTest::newRow("credit equal to the bet") << "5" << 5 << "bet 5 left 0";
        QTest::newRow("less than the bet: what is left") << "3" << 5 << "bet 3 left 0";
        // Half to even gives 2 for both 2.5 and 1.5, and the credit left is 0 either way: the
        // fraction is neither kept nor owed.
        QTest::newRow("a half rounds to even, down") << "2.5" << 5 << "bet 2 left 0";
        QTest::newRow("a half rounds to even, up") << "1.5" << 5 << "bet 2 left 0";
        QTest::newRow("one unit exactly") << "1" << 0 << "bet 1 left 0";
        // Rounding would make this a bet of 1, so the check for a full unit has to come before the
        // rounding.
        QTest::newRow("below one unit") << "0.9999" << 1 << "none";
        QTest::newRow("half a unit") << "0.5" << 1 << "none";
        QTest::newRow("half a unit after New") << "0.5" << 0 << "none";
        QTest::newRow("no credit") << "0" << 1 << "none";
        QTest::newRow("negative") << "-20" << 1 << "none";
    }
    void StakeForDeal() {
        QFETCH(QString, credit);
        QFETCH(int, lastBet);
        QFETCH(QString, stake);
        QCOMPARE(Describe(::StakeForDeal(Money(qPrintable(credit)), int16_t(lastBet))), stake);
    }

    // The first bet is one unit and needs a full unit of credit; half a unit gives no stake.
    void PlaceBet_data() {
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("stake");
        QTest::newRow("place with credit") << "50" << QStringLiteral("bet 1 left 49");
        QTest::newRow("place with one unit") << "1" << QStringLiteral("bet 1 left 0");
        QTest::newRow("place with half a unit") << "0.5" << QStringLiteral("none");
        QTest::newRow("place with nothing") << "0" << QStringLiteral("none");
    }
    void PlaceBet() {
        QFETCH(QString, credit);
        QFETCH(QString, stake);
        QCOMPARE(Describe(::PlaceBet(Money(qPrintable(credit)))), stake);
    }

    // A raise moves one unit from the credit to the bet. With 1.5 left, the bet goes from 3 to 4
    // and 0.5 remains.
    void RaiseBet_data() {
        QTest::addColumn<QString>("credit");
        QTest::addColumn<int>("bet");
        QTest::addColumn<QString>("stake");
        QTest::newRow("raise") << "49" << 1 << "bet 2 left 48";
        QTest::newRow("raise with a fraction left") << "1.5" << 3 << "bet 4 left 0.5";
        QTest::newRow("raise with half a unit") << "0.5" << 3 << "none";
        // The credit would cover it, but the bet already stands at the limit.
        QTest::newRow("raise at the top") << "40" << 20 << "none";
    }
    void RaiseBet() {
        QFETCH(QString, credit);
        QFETCH(int, bet);
        QFETCH(QString, stake);
        // The last argument is the highest bet allowed, 20 in all rows.
        QCOMPARE(Describe(::RaiseBet(Money(qPrintable(credit)), int16_t(bet), 20)), stake);
    }

    // The two checks share the lower limit of one unit and differ at the top: credit past
    // MaxPlayableCredit still has a stake but is not playable.
    void PlayableCredit_data() {
        QTest::addColumn<qint64>("raw");
        QTest::addColumn<bool>("stake");
        QTest::addColumn<bool>("playable");
        QTest::newRow("negative") << qint64(-10000) << false << false;
        QTest::newRow("zero") << qint64(0) << false << false;
        QTest::newRow("just below a unit") << qint64(9999) << false << false;
        QTest::newRow("one unit") << qint64(10000) << true << true;
        QTest::newRow("the bound") << qint64(MaxPlayableCredit.Raw()) << true << true;
        QTest::newRow("past the bound") << qint64(MaxPlayableCredit.Raw() + 1) << true << false;
        QTest::newRow("the currency's limit") << qint64(INT64_MAX) << true << false;
    }
    void PlayableCredit() {
        QFETCH(qint64, raw);
        QTEST(HasStake(Currency::FromRaw(raw)), "stake");
        QTEST(IsPlayableCredit(Currency::FromRaw(raw)), "playable");
    }

    void BoundLeavesRoomForEveryWin() {
        // The top payout at the highest payable bet, doubled four times, taken
        // again and again: a billion such takes still fit the currency.
        const Currency topWin = Currency::FromUnits(500 * 65 * 16);
        Currency credit = MaxPlayableCredit;
        credit += topWin * 1'000'000'000; // throws should the bound be too high
        QVERIFY(credit > MaxPlayableCredit);
    }

    // An answer below one unit, or none, gives the default of 100; one above 500 is cut to 500.
    // What lies between is taken as it is, fractions included.
    void BuyInCredit_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("credit");
        QTest::newRow("a number") << "250"
                                  << "250";
        QTest::newRow("the top") << "500"
                                 << "500";
        QTest::newRow("past the top") << "1000"
                                      << "500";
        // This number doesn't fit a Currency at all. It must still count as past the top and not
        // fall back to the default as unreadable text does.
        QTest::newRow("too large for money") << "99999999999999999999999"
                                             << "500";
        QTest::newRow("zero") << "0"
                              << "100";
        QTest::newRow("empty or Cancel") << ""
                                         << "100";
        QTest::newRow("negative") << "-99999"
                                  << "100";
        QTest::newRow("below one unit") << "0.5"
                                        << "100";
        QTest::newRow("one unit") << "1"
                                  << "1";
        QTest::newRow("a fraction above a unit") << "12.5"
                                                 << "12.5";
    }
    void BuyInCredit() {
        QFETCH(QString, answer);
        QTEST(::BuyInCredit(answer).ToPlainText(), "credit");
    }

    // Mode 0 compares card values and mode 1 looks at the colour of the next card. Guess 1 means
    // higher or red, guess 0 lower or black. The outcome says what the cards did and doesn't
    // depend on the guess.
    void JudgeGuess_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("previous"); // card numbers
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("guess");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("right");
        const int higher = int(GambleOutcome::Higher), lower = int(GambleOutcome::Lower);
        const int red = int(GambleOutcome::Red), black = int(GambleOutcome::Black);
        // 7 of clubs 33, 9 of diamonds 22, 7 of diamonds 20, ace of clubs 27,
        // king of diamonds 26, 2 of clubs 28, ace of diamonds 14, 9 of spades 48.
        QTest::newRow("higher, right") << 0 << 33 << 22 << 1 << higher << true;
        QTest::newRow("lower, wrong") << 0 << 33 << 22 << 0 << higher << false;
        // 7 of clubs and 7 of diamonds have the same value. There is no tie: an equal card goes to
        // the player who said lower.
        QTest::newRow("equal counts as lower") << 0 << 33 << 20 << 0 << lower << true;
        QTest::newRow("equal loses higher") << 0 << 33 << 20 << 1 << lower << false;
        // The ace has value 14, so a king at 13 is lower, and after an ace the guess higher can't
        // win.
        QTest::newRow("nothing beats an ace") << 0 << 27 << 26 << 1 << lower << false;
        QTest::newRow("an ace above a two") << 0 << 28 << 14 << 0 << higher << false;
        QTest::newRow("red, right") << 1 << 33 << 22 << 1 << red << true;
        QTest::newRow("red, wrong") << 1 << 33 << 48 << 1 << black << false;
        QTest::newRow("black, right") << 1 << 20 << 48 << 0 << black << true;
        QTest::newRow("black, wrong") << 1 << 33 << 22 << 0 << red << false;
    }
    void JudgeGuess() {
        QFETCH(int, mode);
        QFETCH(int, previous);
        QFETCH(int, next);
        QFETCH(int, guess);
        const auto verdict = ::JudgeGuess(GambleMode(mode), GambleGuess(guess),
                                          DescribeCard(previous), DescribeCard(next));
        // Must hold before the lines below read through the optional.
        QVERIFY(verdict);
        QTEST(int(verdict->outcome), "outcome");
        QTEST(verdict->right, "right");
    }

    // An unknown mode gives no verdict, so the caller can tell it from a lost guess.
    void JudgeGuessLeavesOtherModesUndecided() {
        QVERIFY(!::JudgeGuess(GambleMode(2), GuessHighOrRed, DescribeCard(33), DescribeCard(22)));
        QVERIFY(!::JudgeGuess(GambleMode(-1), GuessLowOrBlack, DescribeCard(33), DescribeCard(22)));
    }

    void DoubledWinOverflows() {
        QCOMPARE(DoubledWin(Currency::FromUnits(35)), Currency::FromUnits(70));
        // INT64_MAX / 2 + 1 is 2^62, the smallest raw value whose double no longer fits.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error,
                                 DoubledWin(Currency::FromRaw(INT64_MAX / 2 + 1)));
    }

    // A step is one unit, or the whole rest when less is left. A win of 1.5 therefore goes over as
    // 1 and then 0.5, and the count ends at exactly zero.
    void TransferStep_data() {
        QTest::addColumn<QString>("win");
        QTest::addColumn<QString>("step");
        QTest::newRow("a whole win") << "7"
                                     << "1";
        QTest::newRow("the last unit") << "1"
                                       << "1";
        QTest::newRow("a fraction left") << "0.5"
                                         << "0.5";
        QTest::newRow("a unit and a fraction") << "1.5"
                                               << "1";
    }
    void TransferStep() {
        QFETCH(QString, win);
        QTEST(::TransferStep(Money(qPrintable(win))).ToPlainText(), "step");
    }

    // The ranges have whole-number ends with gaps between them: 200 still has NoLevel and 201
    // starts level 0, but 200.5 belongs to neither and gives an empty result. NoLevel is an answer
    // of its own and must not be mixed up with that.
    void LevelForCredit_data() {
        QTest::addColumn<QString>("credit");
        QTest::addColumn<int>("level"); // -2: no range, the picture stays
        QTest::newRow("0") << "0" << NoLevel;
        QTest::newRow("200") << "200" << NoLevel;
        QTest::newRow("200.5 between ranges") << "200.5" << -2;
        QTest::newRow("201") << "201" << 0;
        QTest::newRow("500") << "500" << 0;
        QTest::newRow("501") << "501" << 1;
        QTest::newRow("1,500") << "1500" << 2;
        QTest::newRow("3,500") << "3500" << 4;
        QTest::newRow("5,000") << "5000" << 4;
        QTest::newRow("5,000.5 between ranges") << "5000.5" << -2;
        QTest::newRow("5,001") << "5001" << 5;
        QTest::newRow("a million") << "1000000" << 5;
        QTest::newRow("below 0") << "-1" << -2;
    }
    void LevelForCredit() {
        QFETCH(QString, credit);
        // Turns the empty result into -2 so that it fits the int column; the value must differ
        // from NoLevel and from the real levels.
        QTEST(::LevelForCredit(Money(qPrintable(credit))).value_or(-2), "level");
    }

    // Agrees with the table above: 5000.5 lies in the gap below the last range, and 5001 is where
    // level 5 begins.
    void TopLevelFromItsThreshold() {
        QVERIFY(!IsTopLevelCredit(Money("5000.5")));
        QVERIFY(IsTopLevelCredit(Money("5001")));
    }
};

QTEST_GUILESS_MAIN(TestMoney)
#include "test_money.moc"
