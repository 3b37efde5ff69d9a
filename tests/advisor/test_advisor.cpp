// The Advisor beside the table: the values it shows after a deal, the
// warning and its second DEAL, the gamble's chances, the statistics across
// restarts, and a table that plays the same with the Advisor open.
#include "advisor_fixture.h"

#include "advisor/AdvisorTexts.h"
#include "rules/mdlHands.h"
#include "strategy/PlayerChart.h"

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <bit>

using namespace advisor;
using namespace strategy;

namespace {

// Hand is the cards of a hand in table order.
std::array<int16_t, 5> Cards(std::initializer_list<int> cards) {
    std::array<int16_t, 5> a{};
    int i = 0;
    for (int c : cards)
        a[i++] = int16_t(c);
    return a;
}

// Credits as the Advisor shows them: two decimals.
QString CreditsText(double v) {
    return QLocale().toString(v, 'f', 2);
}

// The first suit class of the engine's deals with more than one best hold.
std::array<int16_t, 5> FirstTiedDeal() {
    StrategyEngine engine;
    for (const DealClass& d : DealClasses())
        if (std::popcount(engine.AnalyseHand(d.Cards).BestHolds) > 1) return d.Cards;
    return {};
}

// A pair of jacks: holding it is the one best hold.
std::array<int16_t, 5> PairOfJacks() {
    return Cards({Hearts(11), Diamonds(11), Clubs(2), Spades(5), Diamonds(9)});
}

// With the warning ticked or not, the pair of jacks dealt at bet 2, the
// positions hold (1..5) held, then DEAL pressed for the draw.
void DealJacksHoldAndDraw(AdvisorFixture& f, AdvisorWindow* advisor, bool warn,
                          const QList<int>& hold) {
    QVERIFY(!advisor->chkWarn->isChecked());
    advisor->chkWarn->setChecked(warn);
    f.StartHand(2);
    const auto dealt = PairOfJacks();
    f.Deal({dealt[0], dealt[1], dealt[2], dealt[3], dealt[4]});
    for (int p : hold)
        f.table->imgCard_MouseDown(p - 1, 1);
    f.os->ClearRecords();
    f.Draw({Clubs(3), Clubs(4), Clubs(6), Clubs(7), Clubs(8)});
}

// A hand and its gamble, the same whatever watches: a flush dealt and held,
// a raise on a seven, a right HIGHER, then the take counted up.
QString PlayWholeHand(AdvisorFixture& f) {
    f.StartHand(2);
    f.Deal({Hearts(2), Hearts(5), Hearts(7), Hearts(9), Hearts(11)}, {1, 2, 4, 3, 5});
    f.table->imgCard_MouseDown(2, 2);
    f.table->imgCard_MouseDown(2, 2);
    f.Draw();
    f.Deck({Clubs(7)});
    f.table->imgRaise_MouseDown(1);
    f.Deck({Diamonds(12)});
    f.table->imgHigh_MouseDown(1);
    f.table->imgTake_MouseDown(1);
    f.StartHand();
    f.Deal({Spades(2), Spades(9), Clubs(4), Hearts(13), Diamonds(6)});
    f.Draw({Clubs(2), Clubs(3), Clubs(5), Clubs(6), Clubs(8)});
    QString pictures;
    for (int p = 0; p < 5; ++p)
        pictures += QStringLiteral(" %1/%2")
                        .arg(f.table->imgCard[p]->Picture())
                        .arg(f.table->imgHold[p]->Picture());
    return QStringLiteral("mode %1 credit %2 win %3 info %4 pictures%5")
        .arg(f.table->GameMode)
        .arg(Credit.Format(), HandWin.Format(), f.table->lblInfo->text(), pictures);
}

} // namespace

class AdvisorTest : public QObject {
    Q_OBJECT
  private slots:
    void holdValuesAgreeWithTheEngine_data();
    void holdValuesAgreeWithTheEngine();
    void tiedDealsNameThePlayedHold_data();
    void tiedDealsNameThePlayedHold();
    void warningHoldsTheDrawUntilASecondDeal_data();
    void warningHoldsTheDrawUntilASecondDeal();
    void drawsAtOnceWithoutAWarning_data();
    void drawsAtOnceWithoutAWarning();
    void warningClearsWhenTheHoldsChange();
    void theVerdictStaysUntilTheNextDeal();
    void theHoldColumnsKeepTheirWidths();
    void gambleChancesFromTheCardsSeen();
    void redOrBlackChances();
    void nothingBeatsAnAce();
    void theNextCardDecidesTheAdvice_data();
    void theNextCardDecidesTheAdvice();
    void atTheLimitOnlyTake();
    void mistakeKinds_data();
    void mistakeKinds();
    void guessesAndHandsAreCounted();
    void statisticsSurviveARestart();
    void aLongHistoryIsThinnedAndSurvivesARestart();
    void damagedStatisticsStartAfresh_data();
    void damagedStatisticsStartAfresh();
    void theTablePlaysTheSameWithTheAdvisorOpen();
    void f2OpensAndClosesTheAdvisor();
    void theAdvisorOpenAtTheEndIsKept();
    void anAdvisorUsedLastTimeIsPaintedAhead_data();
    void anAdvisorUsedLastTimeIsPaintedAhead();
    void theAdvisorWorksFromTheKeyboard();
    void f1OpensTheHelpPage();
    void digitKeysAreChosenHere();
    void historyAndStrategyFromTheLog();
};

void AdvisorTest::holdValuesAgreeWithTheEngine_data() {
    QTest::addColumn<QList<int>>("dealt");
    QTest::addColumn<int>("bet");
    QTest::addColumn<bool>("openAfterTheDeal");
    QTest::newRow("suited 9-T-J over a low pair")
        << QList<int>{Spades(9), Spades(10), Spades(11), Diamonds(2), Clubs(2)} << 1 << false;
    QTest::newRow("a dealt flush at bet 5")
        << QList<int>{Hearts(2), Hearts(5), Hearts(7), Hearts(9), Hearts(11)} << 5 << false;
    QTest::newRow("nothing at all at bet 3, opened after the deal")
        << QList<int>{Spades(2), Hearts(7), Clubs(9), Diamonds(4), Spades(13)} << 3 << true;
    const std::array<int16_t, 5> tie = FirstTiedDeal();
    QTest::newRow("two equal best holds")
        << QList<int>{tie[0], tie[1], tie[2], tie[3], tie[4]} << 1 << false;
}

void AdvisorTest::holdValuesAgreeWithTheEngine() {
    QFETCH(QList<int>, dealt);
    QFETCH(int, bet);
    QFETCH(bool, openAfterTheDeal);
    QVERIFY(dealt[0] != 0);
    AdvisorFixture f;
    if (!openAfterTheDeal) f.OpenAdvisor();
    f.StartHand(bet);
    f.Deal({dealt[0], dealt[1], dealt[2], dealt[3], dealt[4]});
    AdvisorWindow* advisor = f.OpenAdvisor();
    QVERIFY(advisor);
    QCOMPARE(f.table->GameMode, int16_t(ModeHold));

    StrategyEngine engine;
    const HoldValues values =
        engine.AnalyseHand(Cards({dealt[0], dealt[1], dealt[2], dealt[3], dealt[4]}));
    QTreeWidget* list = advisor->lstHolds;
    QCOMPARE(list->topLevelItemCount(), 32);
    uint32_t shownBest = 0, seen = 0;
    double last = 1e9;
    for (int i = 0; i < 32; ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        const unsigned mask = item->data(0, Qt::UserRole).toUInt();
        seen |= 1u << mask;
        const double value = values.Expected(mask) * bet;
        QCOMPARE(item->text(2), CreditsText(value));
        QVERIFY2(value <= last + 1e-12, "ranked best first");
        last = value;
        if (item->text(0).startsWith(QLatin1String("1")) && item->text(0).size() <= 2 &&
            (item->text(0) == "1" || item->text(0) == "1="))
            shownBest |= 1u << mask;
    }
    QCOMPARE(seen, 0xFFFFFFFFu);
    QCOMPARE(shownBest, values.BestHolds);
    const bool tied = std::popcount(values.BestHolds) > 1;
    QCOMPARE(list->topLevelItem(0)->text(0), QString(tied ? "1=" : "1"));
    QCOMPARE(advisor->lblYourHold->text().contains(
                 QString::number(std::popcount(values.BestHolds)) + " holds are equally best"),
             tied);

    // The best hold is marked over the cards; the table's own pictures stay.
    QCOMPARE(advisor->marks->MarkedMask(),
             PlayedHold(Cards({dealt[0], dealt[1], dealt[2], dealt[3], dealt[4]}), values));
    QVERIFY(advisor->marks->isVisibleTo(f.table.get()));
    for (int p = 0; p < 5; ++p) {
        QCOMPARE(f.table->imgCard[p]->Picture(), dealt[p]);
        QCOMPARE(f.table->imgHold[p]->Picture(), int(NotHeldPicture));
    }
}

void AdvisorTest::tiedDealsNameThePlayedHold_data() {
    QTest::addColumn<QList<int>>("dealt");
    QTest::addColumn<unsigned>("best");
    QTest::addColumn<QString>("bestText");
    QTest::newRow("3 to the royal over the four-card flush")
        << QList<int>{Hearts(1), Diamonds(13), Diamonds(12), Diamonds(11), Diamonds(8)} << 0b01110u
        << QString::fromUtf8("K\u2666 Q\u2666 J\u2666");
    QTest::newRow("4 to a straight flush to the king over the one to the ace")
        << QList<int>{Hearts(1), Hearts(13), Hearts(12), Hearts(11), Hearts(9)} << 0b11110u
        << QString::fromUtf8("K\u2665 Q\u2665 J\u2665 9\u2665");
    QTest::newRow("four aces: the kicker thrown")
        << QList<int>{Spades(1), Clubs(1), Diamonds(1), Hearts(1), Hearts(13)} << 0b01111u
        << QString::fromUtf8("A\u2660 A\u2663 A\u2666 A\u2665");
}

// Of tied best holds, the one the whole game's figures play is listed first,
// named "Best:", marked on the cards, and named by the verdict and the log.
void AdvisorTest::tiedDealsNameThePlayedHold() {
    QFETCH(QList<int>, dealt);
    QFETCH(unsigned, best);
    QFETCH(QString, bestText);
    AdvisorFixture f;
    AdvisorWindow* advisor = f.OpenAdvisor();
    f.StartHand(1);
    f.Deal({dealt[0], dealt[1], dealt[2], dealt[3], dealt[4]});
    const std::array<int16_t, 5> cards = Cards({dealt[0], dealt[1], dealt[2], dealt[3], dealt[4]});
    StrategyEngine engine;
    const HoldValues values = engine.AnalyseHand(cards);
    QCOMPARE(std::popcount(values.BestHolds), 2);
    QCOMPARE(PlayedHold(cards, values), best);
    QTreeWidgetItem* first = advisor->lstHolds->topLevelItem(0);
    QCOMPARE(first->data(0, Qt::UserRole).toUInt(), best);
    QCOMPARE(first->text(0), QString("1="));
    QVERIFY2(advisor->lblYourHold->text().startsWith("Best: " + bestText + '\n'),
             qPrintable(advisor->lblYourHold->text()));
    QCOMPARE(advisor->marks->MarkedMask(), best);

    // Nothing held: a mistake against that hold.
    f.Draw({Clubs(3), Clubs(4), Clubs(6), Clubs(7), Spades(2)});
    QVERIFY2(advisor->lblVerdict->text().contains("the best was " + bestText + ", you held"),
             qPrintable(advisor->lblVerdict->text()));
    const HandVerdict logged = JudgeHand(engine, advisor->Statistics().Log.Hands().front());
    QVERIFY(!logged.BestHeld);
    QCOMPARE(logged.Best, best);
}

void AdvisorTest::warningHoldsTheDrawUntilASecondDeal_data() {
    QTest::addColumn<QList<int>>("hold");
    QTest::newRow("a costly hold is held back") << QList<int>{};
}

void AdvisorTest::warningHoldsTheDrawUntilASecondDeal() {
    QFETCH(QList<int>, hold);
    AdvisorFixture f;
    AdvisorWindow* advisor = f.OpenAdvisor();
    DealJacksHoldAndDraw(f, advisor, true, hold);
    QCOMPARE(f.table->GameMode, int16_t(ModeHold));
    QVERIFY(f.os->log.isEmpty());
    const auto dealt = PairOfJacks();
    StrategyEngine engine;
    const HoldValues values = engine.AnalyseHand(dealt);
    const double cost = (values.Expected(3) - values.Expected(0)) * 2;
    QVERIFY(advisor->lblWarning->text().contains(CreditsText(cost)));
    QCOMPARE(advisor->marks->Warning(), advisor->lblWarning->text());
    for (int p = 0; p < 5; ++p)
        QCOMPARE(f.table->imgCard[p]->Picture(), int(dealt[p]));

    f.table->imgDeal_MouseDown(1);
    QVERIFY(f.table->GameMode != ModeHold);
    QVERIFY(advisor->marks->Warning().isEmpty());
    QCOMPARE(advisor->Statistics().Hands, int64_t(1));
    QCOMPARE(advisor->Statistics().Mistakes[MistakeTooFew], int64_t(1));
}

void AdvisorTest::drawsAtOnceWithoutAWarning_data() {
    QTest::addColumn<bool>("warn");
    QTest::addColumn<QList<int>>("hold");
    QTest::addColumn<int>("tooFew"); // the mistakes of holding too few
    QTest::newRow("the best hold draws at once") << true << QList<int>{1, 2} << 0;
    QTest::newRow("no warning unless asked") << false << QList<int>{} << 1;
}

void AdvisorTest::drawsAtOnceWithoutAWarning() {
    QFETCH(bool, warn);
    QFETCH(QList<int>, hold);
    QFETCH(int, tooFew);
    AdvisorFixture f;
    AdvisorWindow* advisor = f.OpenAdvisor();
    DealJacksHoldAndDraw(f, advisor, warn, hold);
    QVERIFY(f.table->GameMode != ModeHold);
    QVERIFY(advisor->marks->Warning().isEmpty());
    QCOMPARE(advisor->Statistics().Hands, int64_t(1));
    QCOMPARE(advisor->Statistics().Mistakes[MistakeTooFew], int64_t(tooFew));
}

void AdvisorTest::warningClearsWhenTheHoldsChange() {
    AdvisorFixture f;
    AdvisorWindow* advisor = f.OpenAdvisor();
    advisor->chkWarn->setChecked(true);
    f.StartHand();
    f.Deal({Hearts(11), Diamonds(11), Clubs(2), Spades(5), Diamonds(9)}, {1});
    f.table->imgDeal_MouseDown(1);
    QCOMPARE(advisor->WarnedMask(), 1);
    // Another hold that is not the best: warned afresh, not drawn.
    f.table->imgCard_MouseDown(2, 1);
    QCOMPARE(advisor->WarnedMask(), -1);
    f.table->imgDeal_MouseDown(1);
    QCOMPARE(f.table->GameMode, int16_t(ModeHold));
    QCOMPARE(advisor->WarnedMask(), 5);
    // Mending the hold draws at once.
    f.table->imgCard_MouseDown(2, 1);
    f.table->imgCard_MouseDown(1, 1);
    f.Draw({Clubs(3), Clubs(4), Clubs(6)});
    QVERIFY(f.table->GameMode != ModeHold);
    QCOMPARE(advisor->Statistics().MistakeCount(), int64_t(0));
}

// With the warning off, the draw still shows what the hold cost, beside the
// hold list, until the next deal.
void AdvisorTest::theVerdictStaysUntilTheNextDeal() {
    AdvisorFixture f;
    AdvisorWindow* advisor = f.OpenAdvisor();
    DealJacksHoldAndDraw(f, advisor, false, {1});
    QCOMPARE(f.table->GameMode, int16_t(ModePlaceBet));
    StrategyEngine engine;
    const HoldValues values = engine.AnalyseHand(PairOfJacks());
    const QString cost = CreditsText((values.Expected(3) - values.Expected(1)) * 2);
    QVERIFY(advisor->lblVerdict->isVisibleTo(advisor));
    QCOMPARE(advisor->lblVerdict->accessibleName(), QString("Verdict"));
    QCOMPARE(
        advisor->lblVerdict->text(),
        QString::fromUtf8("Last hand: the best was J\u2665 J\u2666, you held J\u2665: it cost ") +
            cost + " credits. Final hand: No win.");
    QCOMPARE(advisor->lstHolds->topLevelItemCount(), 32);
    int marked = 0;
    for (int i = 0; i < 32; ++i) {
        QTreeWidgetItem* item = advisor->lstHolds->topLevelItem(i);
        if (item->background(0).style() != Qt::NoBrush) {
            ++marked;
            QCOMPARE(item->data(0, Qt::UserRole).toUInt(), 1u);
        }
    }
    QCOMPARE(marked, 1);

    // A best hold says so; the next deal puts the values of the new hand in its place.
    Rng().scripted.clear(); // the fifth replacement was not drawn
    f.StartHand();
    f.Deal({Hearts(2), Hearts(5), Hearts(7), Hearts(9), Hearts(11)}, {1, 2, 3, 4, 5});
    QVERIFY(advisor->lblVerdict->isHidden());
    QVERIFY(!advisor->lblYourHold->isHidden());
    f.Draw();
    QCOMPARE(
        advisor->lblVerdict->text(),
        QString::fromUtf8("Last hand: you held 2\u2665 5\u2665 7\u2665 9\u2665 J\u2665, a best "
                          "hold. Final hand: ") +
            Txt("SCORE TABLE", CategoryKey(HandFlush)) + ".");
}

// The rank and value columns are as wide at a deal of nothing as at a royal
// flush, and that width holds the royal's values whole.
void AdvisorTest::theHoldColumnsKeepTheirWidths() {
    AdvisorFixture f;
    AdvisorWindow* advisor = f.OpenAdvisor();
    QTreeWidget* list = advisor->lstHolds;
    const auto widths = [list] {
        return std::pair(list->header()->sectionSize(0), list->header()->sectionSize(2));
    };
    f.StartHand(5);
    f.Deal({Clubs(2), Diamonds(5), Hearts(7), Spades(9), Diamonds(11)});
    const auto nothing = widths();
    f.Draw({Clubs(3), Clubs(4), Hearts(6), Spades(8), Clubs(10)});
    f.StartHand(5);
    f.Deal({Hearts(10), Hearts(11), Hearts(12), Hearts(13), Hearts(1)});
    QCOMPARE(widths(), nothing);
    const QAbstractItemView* view = list;
    for (int c : {0, 2})
        QVERIFY2(list->header()->sectionSize(c) >= view->sizeHintForColumn(c),
                 qPrintable(QStringLiteral("column %1: %2 px for %3")
                                .arg(c)
                                .arg(list->header()->sectionSize(c))
                                .arg(view->sizeHintForColumn(c))));
}

// The flush of hearts 2, 5, 7, 9, J is on the table, six cards with the seven
// of clubs as the first gamble card.
void AdvisorTest::gambleChancesFromTheCardsSeen() {
    AdvisorFixture f;
    AdvisorWindow* advisor = f.OpenAdvisor();
    f.WinFlush();
    QCOMPARE(f.table->GameMode, int16_t(ModeWin));
    QVERIFY(advisor->HasGamble());
    QCOMPARE(advisor->Gamble().Guesses, 4);
    QVERIFY(!advisor->Gamble().HasNextGuess); // the card to compare with is still to come

    f.Deck({Clubs(7)});
    f.table->imgRaise_MouseDown(1);
    QCOMPARE(f.table->GameMode, int16_t(ModeGuess));
    GambleAdvice a = advisor->Gamble();
    // 46 cards left; above a seven: 28 less the nine and the jack of hearts.
    QCOMPARE(a.CardsLeft, 46);
    QCOMPARE(a.HighOrRed, (Fraction{13, 23}));
    QCOMPARE(a.LowOrBlack, (Fraction{10, 23}));
    QCOMPARE(a.Better, 1);
    QCOMPARE(advisor->lblAdvice->text(), QString("Advice: guess HIGHER."));
    // The guess is named whole in every language.
    QDir(f.folder.path()).mkpath("LANGUAGE/STRINGS");
    QVERIFY(QFile::copy(QStringLiteral(QUINTALOR_PROGRAM_DIR "/LANGUAGE/STRINGS/ITALIAN.LNG"),
                        f.folder.filePath("LANGUAGE/STRINGS/ITALIAN.LNG")));
    LanguageFile = "ITALIAN.LNG";
    LoadAdvisorTexts(LanguageFile);
    advisor->SetCaptions();
    QCOMPARE(advisor->lblAdvice->text(), QString::fromUtf8("Consiglio: scegli ALTA."));
    LanguageFile = "ENGLISH.LNG";
    LoadAdvisorTexts(LanguageFile);
    advisor->SetCaptions();
    // A count of the deck, not the reduced 13/23.
    QCOMPARE(advisor->barHigh->format(), QString("26 of 46, 56.5 %"));

    // After a right guess on the three of diamonds, the next raise compares
    // with it: 45 left, six of them (the other 2s and 3s) at or below it.
    f.Deck({Diamonds(3)});
    f.table->imgLow_MouseDown(1);
    QCOMPARE(f.table->GameMode, int16_t(ModeWin));
    QCOMPARE(advisor->Gamble().Guesses, 3);
    f.table->imgRaise_MouseDown(1);
    a = advisor->Gamble();
    QCOMPARE(a.CardsLeft, 45);
    QCOMPARE(a.LowOrBlack, (Fraction{2, 15}));
    QCOMPARE(a.HighOrRed, (Fraction{13, 15}));
    QCOMPARE(a.Guesses, 3);
    const std::vector<int16_t> seen = {int16_t(Hearts(2)),  int16_t(Hearts(5)),  int16_t(Hearts(7)),
                                       int16_t(Hearts(9)),  int16_t(Hearts(11)), int16_t(Clubs(7)),
                                       int16_t(Diamonds(3))};
    QCOMPARE(a.WinToLimit,
             GambleWinChance(MakeCardSet(seen), int16_t(Diamonds(3)), GambleHigherLower, 3));
}

void AdvisorTest::redOrBlackChances() {
    AdvisorFixture f;
    RaiseMode = 1;
    AdvisorWindow* advisor = f.OpenAdvisor();
    f.WinFlush();
    f.Deck({Clubs(7)});
    f.table->imgRaise_MouseDown(1);
    const GambleAdvice& a = advisor->Gamble();
    QCOMPARE(a.HighOrRed, (Fraction{21, 46}));
    QCOMPARE(a.LowOrBlack, (Fraction{25, 46}));
    QCOMPARE(a.Better, 0);
    QCOMPARE(advisor->lblAdvice->text(), QString("Advice: guess BLACK."));
}

void AdvisorTest::nothingBeatsAnAce() {
    AdvisorFixture f;
    AdvisorWindow* advisor = f.OpenAdvisor();
    f.WinFlush();
    f.Deck({Diamonds(1)});
    f.table->imgRaise_MouseDown(1);
    const GambleAdvice& a = advisor->Gamble();
    QVERIFY(a.HasNextGuess);
    QCOMPARE(a.HighOrRed.Numerator, int64_t(0));
    QCOMPARE(a.LowOrBlack, (Fraction{1, 1}));
    QCOMPARE(a.Better, 0);
    QVERIFY(!advisor->barHigh->isHidden());
    QCOMPARE(advisor->lblAdvice->text(), QString("Advice: guess LOWER."));
}

void AdvisorTest::theNextCardDecidesTheAdvice_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("dealt"); // all five held but where drawn says
    QTest::addColumn<QList<int>>("drawn"); // replacements for positions 5, 4, ...
    QTest::addColumn<int>("reference");
    QTest::addColumn<QString>("advice");
    QTest::addColumn<int>("guess");
    QTest::addColumn<int>("weaker"); // the guess counted as the weaker one
    // Four twos and a drawn three of clubs, the three of spades to compare
    // with: RED 23 against BLACK 22 of 45. Gambled to the limit, both tie.
    QTest::newRow("RED one card ahead, four guesses left")
        << 1 << QList<int>{Hearts(2), Diamonds(2), Clubs(2), Spades(2), Hearts(3)}
        << QList<int>{Clubs(3)} << Spades(3) << QString("Advice: guess RED.") << 0 << 1;
    QTest::newRow("the better colour is no mistake")
        << 1 << QList<int>{Hearts(2), Diamonds(2), Clubs(2), Spades(2), Hearts(3)}
        << QList<int>{Clubs(3)} << Spades(3) << QString("Advice: guess RED.") << 1 << 0;
    // A flush of hearts A, 8, 9, 10, J against the seven of hearts: 23 above,
    // 23 at or below; over the four guesses left HIGHER wins more.
    QTest::newRow("even next card, the run decides")
        << 0 << QList<int>{Hearts(1), Hearts(8), Hearts(9), Hearts(10), Hearts(11)} << QList<int>{}
        << Hearts(7)
        << QString("Advice: guess HIGHER.\nEqual on the next card; HIGHER wins more over the 4 "
                   "guesses left: 20.32 % against 19.28 %.")
        << 0 << 1;
}

void AdvisorTest::theNextCardDecidesTheAdvice() {
    QFETCH(int, mode);
    QFETCH(QList<int>, dealt);
    QFETCH(QList<int>, drawn);
    QFETCH(int, reference);
    QFETCH(int, guess);
    QFETCH(int, weaker);
    AdvisorFixture f;
    RaiseMode = int16_t(mode);
    AdvisorWindow* advisor = f.OpenAdvisor();
    f.StartHand();
    f.Deck({dealt[0], dealt[1], dealt[2], dealt[3], dealt[4]});
    f.table->imgDeal_MouseDown(1);
    for (int p = 0; p < 5 - drawn.size(); ++p)
        f.table->imgCard_MouseDown(p, 1);
    for (int card : drawn)
        f.Deck({card});
    f.table->imgDeal_MouseDown(1);
    QCOMPARE(f.table->GameMode, int16_t(ModeWin));
    f.Deck({reference});
    f.table->imgRaise_MouseDown(1);
    QTEST(advisor->lblAdvice->text(), "advice");
    // The card after it: only the button chosen counts here.
    f.Deck({guess == 1 ? Clubs(13) : Diamonds(4)});
    (guess == 1 ? f.table->imgHigh_MouseDown(1) : f.table->imgLow_MouseDown(1));
    QCOMPARE(advisor->Statistics().Guesses, int64_t(1));
    QCOMPARE(advisor->Statistics().Mistakes[MistakeGuess], int64_t(weaker));
}

// Four right guesses: Raise is off and TAKE is all that is left to say.
void AdvisorTest::atTheLimitOnlyTake() {
    AdvisorFixture f;
    AdvisorWindow* advisor = f.OpenAdvisor();
    f.WinFlush();
    f.Deck({Clubs(7)});
    f.table->imgRaise_MouseDown(1);
    f.Deck({Diamonds(12)});
    f.table->imgHigh_MouseDown(1);
    for (int card : {Spades(3), Clubs(13), Diamonds(2)}) {
        f.table->imgRaise_MouseDown(1);
        f.Deck({card});
        (card == Clubs(13) ? f.table->imgHigh_MouseDown(1) : f.table->imgLow_MouseDown(1));
    }
    QCOMPARE(f.table->GameMode, int16_t(ModeWin));
    QVERIFY(!f.table->imgRaise->isEnabled());
    QCOMPARE(advisor->Statistics().GuessesRight, int64_t(4));
    QVERIFY(!advisor->Gamble().HasNextGuess);
    for (QWidget* w :
         std::initializer_list<QWidget*>{advisor->lblSeen, advisor->lblNextGuess, advisor->barHigh,
                                         advisor->barLow, advisor->lblAdvice})
        QVERIFY(w->isHidden());
    QCOMPARE(advisor->lblGambleValue->text(), QString("No guess is left: TAKE the win."));
}

void AdvisorTest::mistakeKinds_data() {
    QTest::addColumn<unsigned>("held");
    QTest::addColumn<int>("kind");
    // The jacks at positions 1 and 2 are the one best hold.
    QTest::newRow("the pair") << 0b00011u << -1;
    QTest::newRow("one jack") << 0b00001u << int(MistakeTooFew);
    QTest::newRow("nothing") << 0b00000u << int(MistakeTooFew);
    QTest::newRow("the pair and the nine") << 0b10011u << int(MistakeTooMany);
    QTest::newRow("all five") << 0b11111u << int(MistakeTooMany);
    QTest::newRow("one jack and the deuce") << 0b00101u << int(MistakeOther);
    QTest::newRow("the three others") << 0b11100u << int(MistakeOther);
}

void AdvisorTest::mistakeKinds() {
    QFETCH(unsigned, held);
    QFETCH(int, kind);
    const HoldValues values = StrategyEngine().AnalyseHand(PairOfJacks());
    QCOMPARE(values.BestHolds, 1u << 0b00011);
    QCOMPARE(ClassifyHold(PairOfJacks(), values, held), kind);
}

void AdvisorTest::guessesAndHandsAreCounted() {
    AdvisorFixture f;
    AdvisorWindow* advisor = f.OpenAdvisor();
    f.WinFlush(3);
    // LOWER against a seven is the weaker guess, and here it wins.
    f.Deck({Clubs(7)});
    f.table->imgRaise_MouseDown(1);
    f.Deck({Diamonds(3)});
    f.table->imgLow_MouseDown(1);
    // HIGHER against a three is the better one, and here it loses.
    f.table->imgRaise_MouseDown(1);
    f.Deck({Spades(2)});
    f.table->imgHigh_MouseDown(1);
    QCOMPARE(f.table->GameMode, int16_t(ModePlaceBet));

    const AdvisorStatistics& s = advisor->Statistics();
    QCOMPARE(s.Hands, int64_t(1));
    QCOMPARE(s.Staked, int64_t(3));
    QCOMPARE(s.Paid, int64_t(21));
    QCOMPARE(s.Counts[HandFlush], int64_t(1));
    QCOMPARE(s.Expected[HandFlush], 1.0); // all five held: the flush is sure
    QCOMPARE(s.Guesses, int64_t(2));
    QCOMPARE(s.GuessesRight, int64_t(1));
    QCOMPARE(s.GambleRisked, int64_t(21 + 42));
    QCOMPARE(s.GambleWon, int64_t(21));
    QCOMPARE(s.GambleLost, int64_t(42));
    QCOMPARE(s.Mistakes[MistakeGuess], int64_t(1));
    QCOMPARE(s.LostValue(), 0.0);
    QCOMPARE(advisor->lstHands->topLevelItem(8 - HandFlush)->text(1), QString("1"));
    // The holds played are worth their value however the cards fell: the
    // sure flush 7 times the bet.
    const auto rows =
        advisor->lstStatistics->findItems("Return of the holds played", Qt::MatchExactly);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0]->text(1), QString("700.00 %"));
}

void AdvisorTest::statisticsSurviveARestart() {
    AdvisorFixture f;
    f.OpenAdvisor()->chkWarn->setChecked(true);
    f.StartHand(2);
    // Holding one jack of the pair is a mistake: warned, then drawn anyway.
    f.Deal({Hearts(11), Diamonds(11), Clubs(2), Spades(5), Diamonds(9)}, {1});
    f.table->imgDeal_MouseDown(1);
    f.Draw({Clubs(3), Clubs(4), Clubs(6), Clubs(7)});
    const AdvisorStatistics before = f.Advisor()->Statistics();
    QCOMPARE(before.Hands, int64_t(1));
    QVERIFY(before.LostValue() > 0);

    f.Restart();
    QVERIFY(QFile::exists(StatisticsPath()));
    QVERIFY(!f.Advisor());
    AdvisorWindow* advisor = f.OpenAdvisor();
    const AdvisorStatistics& after = advisor->Statistics();
    QCOMPARE(after.Hands, before.Hands);
    QCOMPARE(after.Staked, int64_t(2));
    QCOMPARE(after.Counts, before.Counts);
    QCOMPARE(after.Mistakes, before.Mistakes);
    QCOMPARE(after.History, before.History);
    QVERIFY(qAbs(after.LostValue() - before.LostValue()) < 1e-9);
    QVERIFY(advisor->chkWarn->isChecked());
    QVERIFY(f.os->boxes.empty());
}

// Far more hands than the history keeps points: it is thinned as it grows,
// and the file of 5,000 hands reads back whole.
void AdvisorTest::aLongHistoryIsThinnedAndSurvivesARestart() {
    QTemporaryDir folder;
    AdvisorStatistics s;
    std::array<double, HandCategoryCount> chances{};
    chances[HandNone] = 0.75;
    chances[HandTwoPair] = 0.25;
    for (int h = 1; h <= 5000; ++h) {
        const int bet = 1 + h % 5;
        const bool paid = h % 4 == 0;
        s.RecordHand(bet, paid ? HandTwoPair : HandNone, paid ? 2 * bet : 0, 0.5 * bet, 0.6 * bet,
                     h % 3 == 0 ? MistakeOther : -1, chances);
    }
    QVERIFY(s.History.size() <= size_t(AdvisorStatistics::MaxHistory));
    QVERIFY(s.History.size() >= size_t(AdvisorStatistics::MaxHistory / 2));
    QVERIFY(s.History.back().first > 5000 - s.HistoryStep);

    const QString path = folder.filePath("ADVISOR.JSON");
    QVERIFY(SaveStatistics(path, s));
    AdvisorStatistics loaded;
    QCOMPARE(LoadStatistics(path, loaded), StatisticsLoad::Loaded);
    QCOMPARE(loaded.Hands, int64_t(5000));
    QCOMPARE(loaded.Staked, s.Staked);
    QCOMPARE(loaded.Paid, s.Paid);
    QCOMPARE(loaded.Counts, s.Counts);
    QCOMPARE(loaded.Mistakes, s.Mistakes);
    QCOMPARE(loaded.HistoryStep, s.HistoryStep);
    QCOMPARE(loaded.History, s.History);
    QVERIFY(qAbs(loaded.LostValue() - s.LostValue()) < 1e-6);
    // The next hand goes on from the file: the history stays in bounds.
    loaded.RecordHand(1, HandNone, 0, 0.5, 0.6, -1, chances);
    QVERIFY(loaded.History.size() <= size_t(AdvisorStatistics::MaxHistory));
}

void AdvisorTest::damagedStatisticsStartAfresh_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not JSON") << QByteArray("\x01\x02garbage{");
    QTest::newRow("cut short") << QByteArray(
        R"({"format":"Quintalor Advisor statistics","version":1,"hands":3)");
    QTest::newRow("someone else's file") << QByteArray(R"({"format":"other","version":1})");
    AdvisorStatistics s;
    s.Hands = 2; // counts that do not add up to the hands
    s.Staked = 2;
    s.Counts[HandNone] = 1;
    QTemporaryDir dir;
    SaveStatistics(dir.filePath("s"), s);
    QFile file(dir.filePath("s"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTest::newRow("numbers that do not add up") << file.readAll();
}

void AdvisorTest::damagedStatisticsStartAfresh() {
    QFETCH(QByteArray, bytes);
    AdvisorFixture f;
    QDir().mkpath(QFileInfo(StatisticsPath()).absolutePath());
    {
        QFile file(StatisticsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    AdvisorWindow* advisor = f.OpenAdvisor();
    QCOMPARE(int(f.os->boxes.size()), 1);
    QCOMPARE(f.os->boxes[0].text, AdvisorText("Damaged"));
    QCOMPARE(advisor->Statistics().Hands, int64_t(0));
    QFile kept(StatisticsPath() + ".damaged");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), bytes);

    // Said once: the fresh file reads fine the next time.
    f.Restart();
    f.OpenAdvisor();
    QVERIFY(f.os->boxes.empty());
    QCOMPARE(f.Advisor()->Statistics().Hands, int64_t(0));
}

void AdvisorTest::theTablePlaysTheSameWithTheAdvisorOpen() {
    QStringList logs[2];
    QString states[2];
    for (int open = 0; open < 2; ++open) {
        AdvisorFixture f;
        if (open) f.OpenAdvisor();
        f.os->ClearRecords();
        states[open] = PlayWholeHand(f);
        logs[open] = f.os->log;
        QCOMPARE(f.Advisor() != nullptr, bool(open));
        if (open) QCOMPARE(f.Advisor()->Statistics().Hands, int64_t(2));
    }
    QVERIFY(logs[0].size() > 50);
    QCOMPARE(logs[1], logs[0]);
    QCOMPARE(states[1], states[0]);
}

void AdvisorTest::f2OpensAndClosesTheAdvisor() {
    AdvisorFixture f;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(f.table.get(), &press);
    QVERIFY(f.Advisor());
    QVERIFY(f.table->Observer);
    QCOMPARE(f.link->text(), QString("Advisor"));
    QApplication::sendEvent(f.table.get(), &press);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f.Advisor());
    QVERIFY(!f.table->Observer);
}

// Whether the Advisor was open as the game ended is stored only once it
// differs from what is stored: never for a player who never opens it.
void AdvisorTest::theAdvisorOpenAtTheEndIsKept() {
    AdvisorFixture f;
    const QString key = "Game Settings/Advisor Open At End";
    f.Restart();
    QCOMPARE(f.os->settingsWrites, 0);
    QVERIFY(!f.os->settings.contains(key));

    f.OpenAdvisor();
    f.Restart();
    QCOMPARE(f.os->settings.value(key), QString("1"));
    AdvisorWasOpen = false;
    LoadPreferences();
    QVERIFY(AdvisorWasOpen);

    // Open again at the end: nothing to write.
    f.OpenAdvisor();
    f.Restart();
    QCOMPARE(f.os->settingsWrites, 0);

    f.Restart();
    QCOMPARE(f.os->settings.value(key), QString("0"));
    LoadPreferences();
    QVERIFY(!AdvisorWasOpen);
}

namespace {

// Every Advisor window polished, and what the table was then.
struct PolishWatch : QObject {
    QWidget* table;
    bool tablePainted = false;
    struct Seen {
        bool visible, observer, afterPaint;
    };
    std::vector<Seen> seen;
    explicit PolishWatch(QWidget* t) : table(t) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == table && e->type() == QEvent::Paint) tablePainted = true;
        if (e->type() == QEvent::Polish)
            if (auto* w = qobject_cast<AdvisorWindow*>(o))
                seen.push_back({w->isVisible(), static_cast<frmVideoPoker*>(table)->Observer == w,
                                tablePainted});
        return false;
    }
};

} // namespace

// With the Advisor open as the last game ended, the start paints its window
// once after the table's paint, hidden and deaf to the table, and drops it;
// otherwise nothing is built. F2 then opens the Advisor on the hand shown.
void AdvisorTest::anAdvisorUsedLastTimeIsPaintedAhead_data() {
    QTest::addColumn<bool>("wasOpen");
    QTest::newRow("open at the end") << true;
    QTest::newRow("closed at the end") << false;
}

void AdvisorTest::anAdvisorUsedLastTimeIsPaintedAhead() {
    QFETCH(bool, wasOpen);
    AdvisorFixture f;
    AdvisorWasOpen = wasOpen;
    f.StartHand();
    f.Deal({Spades(9), Spades(10), Spades(11), Diamonds(2), Clubs(2)});
    PolishWatch watch(f.table.get());
    f.link->PrepareAhead();
    f.table->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.table.get()));
    QTest::qWait(50);
    QVERIFY(watch.tablePainted);
    QCOMPARE(watch.seen.size(), size_t(wasOpen ? 1 : 0));
    for (const PolishWatch::Seen& s : watch.seen) {
        QVERIFY(!s.visible);
        QVERIFY(!s.observer);
        QVERIFY(s.afterPaint);
    }
    QVERIFY(!f.Advisor());
    QVERIFY(!f.table->Observer);
    QVERIFY(f.table->findChildren<AdvisorWindow*>().isEmpty());

    QKeyEvent press(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(f.table.get(), &press);
    QVERIFY(f.Advisor() && f.Advisor()->isVisible());
    QCOMPARE(f.table->Observer, static_cast<TableObserver*>(f.Advisor()));
    QCOMPARE(f.Advisor()->lstHolds->topLevelItemCount(), 32);
    QCOMPARE(f.table->findChildren<AdvisorWindow*>().size(), qsizetype(1));
}

namespace {

void Press(QWidget* to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(to, &press);
}

} // namespace

// Every page, the warning, Reset and Close without a mouse; the table's
// keys still work from the Advisor.
void AdvisorTest::theAdvisorWorksFromTheKeyboard() {
    AdvisorFixture f;
    f.table->show();
    AdvisorWindow* advisor = f.OpenAdvisor();
    QVERIFY(QTest::qWaitForWindowExposed(advisor));
    QCOMPARE(f.link->toolTip(), QString("<p>Close the Advisor (F2)</p>")); // as plain text
    QCOMPARE(f.link->accessibleName(), QString("Close the Advisor (F2)"));
    // From the table: the pages by number and in turn, and the warning.
    QCOMPARE(advisor->tabPages->count(), 6);
    Press(f.table.get(), Qt::Key_6, Qt::AltModifier);
    QCOMPARE(advisor->tabPages->currentIndex(), 5);
    Press(f.table.get(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(advisor->tabPages->currentIndex(), 0);
    Press(f.table.get(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(advisor->tabPages->currentIndex(), advisor->tabPages->count() - 1);
    Press(f.table.get(), Qt::Key_W, Qt::AltModifier);
    QVERIFY(advisor->chkWarn->isChecked());
    QCOMPARE(f.table->GameMode, int16_t(ModeInsertCoin)); // none of them was the table's

    // F6 gives the Advisor the focus; Tab moves through its controls.
    Press(f.table.get(), Qt::Key_F6);
    QTRY_VERIFY(advisor->isActiveWindow());
    Press(advisor, Qt::Key_3, Qt::AltModifier);
    QCOMPARE(advisor->tabPages->currentIndex(), 2);
    QList<QWidget*> reached;
    for (int i = 0; i < 4; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && advisor->isAncestorOf(focus));
        reached << focus;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QVERIFY(reached.contains(advisor->cmdReset));
    QVERIFY(reached.contains(advisor->cmdClose));
    // The table's keys from the Advisor: N starts a game.
    Press(advisor, Qt::Key_N);
    QCOMPARE(f.table->GameMode, int16_t(ModePlaceBet));
    // Reset from the keyboard asks first.
    advisor->cmdReset->setFocus();
    QTest::keyClick(advisor->cmdReset, Qt::Key_Space);
    QCOMPARE(int(f.os->boxes.size()), 1);
    QCOMPARE(f.os->boxes[0].text, AdvisorText("Reset Question"));
    // Close, and the link says it opens again.
    QTest::keyClick(advisor->cmdClose, Qt::Key_Space);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f.Advisor());
    QCOMPARE(f.link->toolTip(), QString("<p>Open the Advisor (F2)</p>"));
}

// The table's F1 from the Advisor's window, which the Advisor passes on.
void AdvisorTest::f1OpensTheHelpPage() {
    AdvisorFixture f;
    AdvisorWindow* advisor = f.OpenAdvisor();
    QTest::keyClick(advisor, Qt::Key_F1);
    QCOMPARE(f.os->documents.size(), 1);
    QVERIFY2(f.os->documents[0].endsWith("/INDEX.HTML", Qt::CaseInsensitive),
             qPrintable(f.os->documents[0]));
    QVERIFY(f.Advisor());
}

// Off by default; the box sets the table's keys at once and the store for
// the next start, and a store that cannot be written is told.
void AdvisorTest::digitKeysAreChosenHere() {
    AdvisorFixture f;
    AdvisorWindow* advisor = f.OpenAdvisor();
    QVERIFY(!advisor->chkDigitKeys->isChecked());
    QCOMPARE(advisor->chkDigitKeys->text(), QString("Hold cards with the digit keys 1 to 5"));
    advisor->chkDigitKeys->setChecked(true);
    QCOMPARE(f.os->settings.value("Game Settings/Hold With Digit Keys"), QString("1"));
    QCOMPARE(f.os->settingsWrites, 1);
    f.StartHand();
    f.Deal({Spades(9), Spades(10), Spades(11), Diamonds(2), Clubs(2)});
    QVERIFY(f.table->KeyDown(Qt::Key_3, Qt::NoModifier));
    QCOMPARE(Held[2], int16_t(1));

    // The next start reads it back.
    HoldWithDigitKeys = false;
    LoadPreferences();
    f.Restart();
    advisor = f.OpenAdvisor();
    QVERIFY(advisor->chkDigitKeys->isChecked());
    advisor->chkDigitKeys->setChecked(false);
    QCOMPARE(f.os->settings.value("Game Settings/Hold With Digit Keys"), QString("0"));
    QVERIFY(!HoldWithDigitKeys);
    QVERIFY(f.os->boxes.empty());

    f.os->settingsWriteFails = true;
    advisor->chkDigitKeys->setChecked(true);
    QVERIFY(HoldWithDigitKeys); // for this run all the same
    QCOMPARE(f.os->boxes.size(), size_t(1));
    QCOMPARE(f.os->boxes[0].text, Txt("ERRORS", "Settings Not Saved"));
}

// Two hands and a guess in the mistake log, kept across a restart; the
// History page shows them newest first, filters the mistakes and shows a
// row's holds again; the Strategy page marks the deal's line and counts it.
void AdvisorTest::historyAndStrategyFromTheLog() {
    AdvisorFixture f;
    AdvisorWindow* advisor = f.OpenAdvisor();
    DealJacksHoldAndDraw(f, advisor, false, {1}); // one jack held: a mistake
    Rng().scripted.clear();
    f.WinFlush();
    f.Deck({Clubs(7)});
    f.table->imgRaise_MouseDown(1);
    f.Deck({Diamonds(12)});
    f.table->imgHigh_MouseDown(1);
    f.table->imgTake_MouseDown(1);

    f.Restart();
    advisor = f.OpenAdvisor();
    const std::deque<LoggedHand>& log = advisor->Statistics().Log.Hands();
    QCOMPARE(int(log.size()), 2);
    QCOMPARE(log[0].Held, uint8_t(31));
    QCOMPARE(log[0].Reference, int16_t(Clubs(7)));
    QCOMPARE(log[0].Guesses,
             (std::vector<LoggedGuess>{{GuessHighOrRed, int16_t(Diamonds(12)), 4}}));
    QCOMPARE(log[1].Dealt, PairOfJacks());
    QCOMPARE(log[1].Held, uint8_t(1));

    advisor->tabPages->setCurrentIndex(4);
    QCOMPARE(advisor->tabPages->widget(4)->accessibleName(), QString("History"));
    QCOMPARE(advisor->lstHistory->accessibleName(), QString("Mistake log"));
    QCOMPARE(advisor->lstHistory->topLevelItemCount(), 2);
    QCOMPARE(advisor->lstHistory->topLevelItem(0)->text(3), QString::fromUtf8("HIGHER\u2713"));
    QCOMPARE(advisor->lstHistory->topLevelItem(1)->text(0),
             QString::fromUtf8("[J\u2665] J\u2666 2\u2663 5\u2660 9\u2666"));
    advisor->chkMistakesOnly->setChecked(true);
    QCOMPARE(advisor->lstHistory->topLevelItemCount(), 1);
    // The row's deal ranked again, the hold played marked.
    QCOMPARE(advisor->lstHistoryHolds->topLevelItemCount(), 32);
    QCOMPARE(advisor->lstHistoryHolds->topLevelItem(0)->text(1),
             QString::fromUtf8("J\u2665 J\u2666"));

    // The deal on the table decides a line of the chart; the log met it once, wrong.
    f.StartHand(2);
    const auto dealt = PairOfJacks();
    f.Deal({dealt[0], dealt[1], dealt[2], dealt[3], dealt[4]});
    advisor->tabPages->setCurrentIndex(5);
    QCOMPARE(advisor->lstChart->accessibleName(), QString("Strategy chart"));
    const int line = ApplyChart(dealt).Line;
    QCOMPARE(advisor->lstChart->topLevelItemCount(), int(ChartLines().size()));
    QTreeWidgetItem* row = advisor->lstChart->topLevelItem(line);
    QCOMPARE(row->text(1), QString("a pair"));
    QVERIFY(row->font(1).bold());
    QCOMPARE(row->text(2), QString("1"));
    QCOMPARE(row->text(3), QString("1"));
    QVERIFY(!advisor->lstChart->topLevelItem(0)->font(1).bold());
    // Reset clears the log with the statistics.
    f.os->messageAnswers.push_back(platform::MsgAnswer::Yes);
    advisor->cmdReset->click();
    QVERIFY(advisor->Statistics().Log.Hands().empty());
}

QTEST_MAIN(AdvisorTest)
#include "test_advisor.moc"
