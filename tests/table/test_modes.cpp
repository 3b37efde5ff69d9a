// Modes: the buttons each mode allows, the buy-in, the title, InitForm.
#include "table_fixture.h"

#include <QtTest>

// Most tests put the table in a mode and read the controls or labels back. Some assign GameMode
// and call RefreshControls, which tests the controls alone; others go through SetGameMode, New or
// InitForm and check the wider effects, such as title, credit and hold marks.
class ModesTest : public QObject {
    Q_OBJECT
  private slots:
    void buttonsPerMode_data();
    void buttonsPerMode();
    void buyInAnswers_data();
    void buyInAnswers();
    void fixedStartCreditAsksNothing();
    void creditBelowOneUnitBlocksBetAndDeal_data();
    void creditBelowOneUnitBlocksBetAndDeal();
    void titleByTheSeconds_data();
    void titleByTheSeconds();
    void initFormTwiceLeavesModeZero();
    void redBlackPicturesInEveryMode();
    void themeFromTheSettings();
};

void ModesTest::buttonsPerMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("raiseCount");
    // save, bet, deal, raise, take, high, low
    QTest::addColumn<QString>("enabled");
    QTest::newRow("0 insert coin") << 0 << 0 << "0000000";
    // Saving is possible between hands and not once a bet is placed.
    QTest::newRow("2 place bet") << 2 << 0 << "1110000";
    QTest::newRow("3 bet placed") << 3 << 0 << "0110000";
    QTest::newRow("4 hold") << 4 << 0 << "0010000";
    QTest::newRow("5 draw") << 5 << 0 << "0010000";
    QTest::newRow("6 win") << 6 << 0 << "0001100";
    // With five raises counted, RAISE goes off and TAKE remains, so a win can still be collected.
    QTest::newRow("6 win at the limit") << 6 << 5 << "0000100";
    QTest::newRow("7 guess") << 7 << 2 << "0000011";
}

void ModesTest::buttonsPerMode() {
    QFETCH(int, mode);
    QFETCH(int, raiseCount);
    QFETCH(QString, enabled);
    TableFixture f;
    frmVideoPoker& t = *f.table;
    t.GameMode = static_cast<int16_t>(mode);
    RaiseCount = static_cast<int16_t>(raiseCount);
    t.RefreshControls();
    QWidget* controls[7] = {t.lblSave, t.imgBet,  t.imgDeal, t.imgRaise,
                            t.imgTake, t.imgHigh, t.imgLow};
    // The Save control is left out here because it is checked for being enabled, not for a
    // picture.
    clsPicture* buttons[6] = {t.imgBet, t.imgDeal, t.imgRaise, t.imgTake, t.imgHigh, t.imgLow};
    const int pictures[6] = {80, 82, 84, 86, 88, 90};
    QString got;
    for (QWidget* c : controls)
        got += c->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(got, enabled);
    // A disabled button shows the picture one above its enabled one: BET goes from 80 to 81.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(buttons[i]->Picture(), pictures[i] + (buttons[i]->isEnabled() ? 0 : 1));
    // Mode 1 leaves every control as it was, but still sets the pictures.
    t.GameMode = ModeBuyIn;
    t.RefreshControls();
    got.clear();
    for (QWidget* c : controls)
        got += c->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(got, enabled);
}

void ModesTest::buyInAnswers_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("credit");
    QTest::newRow("250") << "250"
                         << "250";
    QTest::newRow("500") << "500"
                         << "500";
    // Answers above the maximum of 500 are cut to it.
    QTest::newRow("1000") << "1000"
                          << "500";
    // An answer below one unit, or without a number, falls back to the suggested 100. That covers
    // 0, 0.5, negative amounts and Cancel.
    QTest::newRow("0") << "0"
                       << "100";
    QTest::newRow("empty or Cancel") << ""
                                     << "100";
    QTest::newRow("no leading number") << "lots"
                                       << "100";
    // Fractions are kept as long as the amount is at least one unit.
    QTest::newRow("12.5") << "12.5"
                          << "12.5";
    QTest::newRow("-20") << "-20"
                         << "100";
    QTest::newRow("-99999") << "-99999"
                            << "100";
    QTest::newRow("half a unit") << "0.5"
                                 << "100";
    QTest::newRow("one unit") << "1"
                              << "1";
    QTest::newRow("leading number of a text") << "75 please"
                                              << "75";
    // A number too big for the currency still counts as a large answer, so it gives the maximum
    // and not the fallback.
    QTest::newRow("too large for money") << "99999999999999999999999"
                                         << "500";
}

void ModesTest::buyInAnswers() {
    QFETCH(QString, answer);
    QFETCH(QString, credit);
    TableFixture f;
    StartCredit = 0;
    f.os->inputAnswers = {answer};
    f.table->lblNew_Click();
    QCOMPARE(f.os->inputs.size(), size_t(1));
    QCOMPARE(f.os->inputs[0].prompt, QStringLiteral("Define Start Credit, please..."));
    QCOMPARE(f.os->inputs[0].title, QStringLiteral("Quintalor"));
    QCOMPARE(f.os->inputs[0].suggested, QStringLiteral("100"));
    // Compared as plain text, so that 12.5 must arrive exactly and not rounded.
    QCOMPARE(Credit.ToPlainText(), credit);
    QVERIFY(BestCredit.IsZero());
    QCOMPARE(f.table->GameMode, int16_t(ModePlaceBet));
    QCOMPARE(f.table->imgTitle->Picture(), 0);
    QVERIFY(f.Info().isEmpty());
}

void ModesTest::fixedStartCreditAsksNothing() {
    TableFixture f;
    // The fixture's start credit is not 0, so New takes it without a question.
    f.table->lblNew_Click();
    QVERIFY(f.os->inputs.empty());
    QCOMPARE(Credit, Currency::FromUnits(50));
    QVERIFY(BestCredit.IsZero());
    QCOMPARE(f.table->lblCredit->text(), QStringLiteral("50"));
}

void ModesTest::creditBelowOneUnitBlocksBetAndDeal_data() {
    QTest::addColumn<QString>("credit");
    QTest::newRow("-20") << "-20";
    QTest::newRow("0") << "0";
    QTest::newRow("0.4") << "0.4";
    QTest::newRow("0.5") << "0.5";
    // Just short of a unit must not be rounded up to one.
    QTest::newRow("0.9999") << "0.9999";
}

void ModesTest::creditBelowOneUnitBlocksBetAndDeal() {
    // What cannot stake a whole unit counts as no credit: no hand with a
    // bet of 0, no credit below 0.
    QFETCH(QString, credit);
    TableFixture f;
    f.table->lblNew_Click();
    Credit = *Currency::ParseLeading(credit);
    f.table->imgBet_MouseDown(1);
    f.table->imgDeal_MouseDown(1);
    QCOMPARE(f.table->GameMode, int16_t(ModePlaceBet));
    QCOMPARE(Credit.ToPlainText(), credit);
    QCOMPARE(Bet, int16_t(0));
    // The card back shows that the refused Deal turned no card.
    QCOMPARE(f.table->imgCard[0]->Picture(), CardBackPicture);
    // Nor with a last bet of 1 to deal again.
    Bet = 1;
    // With a bet still standing, Deal would normally repeat it; the credit has to be checked on
    // this path too.
    f.table->imgDeal_MouseDown(1);
    QCOMPARE(f.table->GameMode, int16_t(ModePlaceBet));
    QCOMPARE(Credit.ToPlainText(), credit);
    QCOMPARE(Bet, int16_t(1));
}

void ModesTest::titleByTheSeconds_data() {
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("picture");
    QTest::newRow("0") << 0 << 401;
    QTest::newRow("54") << 54 << 401;
    // The title changes in the last five seconds of a minute: 54 still gives 401, and 55 to 59
    // give 402.
    QTest::newRow("55") << 55 << 402;
    QTest::newRow("59") << 59 << 402;
}

void ModesTest::titleByTheSeconds() {
    QFETCH(int, second);
    QFETCH(int, picture);
    TableFixture f;
    f.os->clock.setTime(QTime(14, 30, second));
    f.table->SetGameMode(ModeInsertCoin);
    QCOMPARE(f.table->imgTitle->Picture(), picture);
}

void ModesTest::initFormTwiceLeavesModeZero() {
    TableFixture f;
    // A hand is under way first, so that InitForm has a bet, a credit and a mode to clear. The
    // second call must then give the same result on a table that is already clear.
    f.StartHand();
    f.table->InitForm();
    f.table->InitForm();
    frmVideoPoker& t = *f.table;
    QCOMPARE(t.GameMode, int16_t(ModeInsertCoin));
    QCOMPARE(f.Info(), QStringLiteral("Insert Coin..."));
    QVERIFY(Credit.IsZero() && BestCredit.IsZero());
    QCOMPARE(Bet, int16_t(0));
    for (int p = 0; p < 5; ++p) {
        QCOMPARE(t.imgCard[p]->Picture(), 103);
        QCOMPARE(t.imgHold[p]->Picture(), 105);
        QCOMPARE(Held[p], int16_t(0));
    }
    // The amounts are payout times bet, so a bet of 0 shows 0 in each row.
    for (QLabel* amount : t.lblHandCredit)
        QCOMPARE(amount->text(), QStringLiteral("0"));
    QCOMPARE(t.lblValidHand[0]->text(), QStringLiteral("Quintalor"));
    QCOMPARE(t.lblValidHand[7]->text(), QStringLiteral("Two Pair"));
    QCOMPARE(t.lblNew->text(), QStringLiteral("New"));
    QVERIFY(t.imgShowHand->isHidden());
    QCOMPARE(t.imgShowHand->Picture(), 102);
    for (clsPicture* level : t.imgLevel)
        QCOMPARE(level->Picture(), 0);
    QCOMPARE(t.windowTitle(), QStringLiteral("Quintalor"));
}

void ModesTest::redBlackPicturesInEveryMode() {
    TableFixture f;
    RaiseMode = 1;
    // RED and BLACK are disabled outside the guess and show 93 and 95, one above the 92 and 94
    // checked in ModeGuess.
    f.table->RefreshControls();
    QCOMPARE(f.table->imgHigh->Picture(), 93);
    QCOMPARE(f.table->imgLow->Picture(), 95);
    f.table->GameMode = ModeGuess;
    f.table->RefreshControls();
    QCOMPARE(f.table->imgHigh->Picture(), 92);
    QCOMPARE(f.table->imgLow->Picture(), 94);
}

void ModesTest::themeFromTheSettings() {
    TableFixture f;
    f.os->settings[QStringLiteral("Layout/Theme")] = QStringLiteral("131");
    // The setting must be read before InitForm, which loads the pictures from it.
    LoadPreferences();
    f.table->InitForm();
    // The pictures follow the theme number by fixed steps: 131 gives 132 for the bar, 133 for the
    // card back, 134 for a held mark and 135 for one not held.
    QCOMPARE(f.table->imgShowHand->Picture(), 132);
    QCOMPARE(f.table->imgCard[0]->Picture(), 133);
    QCOMPARE(f.table->imgHold[0]->Picture(), 135);
    Held[0] = 1;
    // Changing Held does not redraw anything by itself; the marker changes from 135 to 134 with
    // this call.
    f.table->ShowHoldMarkers(false);
    QCOMPARE(f.table->imgHold[0]->Picture(), 134);
}

QTEST_MAIN(ModesTest)
#include "test_modes.moc"
