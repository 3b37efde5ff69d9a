// The Advisor driven by a scripted stream of table snapshots, with no table:
// a plain widget on the screen stands in for the table and five more for its
// cards.

#include "advisor/AdvisorStyle.h"
#include "advisor/AdvisorTexts.h"
#include "advisor/AdvisorWindow.h"
#include "advisor/BestHoldMarks.h"
#include "advisor/Numbers.h"
#include "platform/Platform.h"
#include "platform/ScriptedPlatform.h"
#include "resources/Themes.h"
#include "resources/mdlPictures.h"
#include "rules/mdlHands.h"
#include "tests/support/CardNumbers.h"
#include "tests/support/ProgramState.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <initializer_list>

using namespace advisor;

namespace {

std::array<int16_t, 5> Cards(std::initializer_list<int> cards) {
    std::array<int16_t, 5> a{};
    int i = 0;
    for (int c : cards)
        a[i++] = int16_t(c);
    return a;
}

uint64_t Seen(std::initializer_list<int> cards) {
    uint64_t seen = 0;
    for (int c : cards)
        seen |= uint64_t(1) << (c - 1);
    return seen;
}

// Notes, at each of its paints, whether the Advisor had a deal still to value.
struct PaintedTable : QWidget {
    std::function<bool()> pending;
    QList<bool> pendingAtPaints;
    void paintEvent(QPaintEvent*) override {
        if (pending) pendingAtPaints << pending();
    }
};

struct StandInTable {
    platform::ScopedScriptedPlatform os;
    QTemporaryDir data;
    PaintedTable table;
    std::array<QWidget*, 5> cards{};
    std::unique_ptr<AdvisorWindow> advisor;

    StandInTable() {
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        ResetProgramState();
        table.resize(661, 480);
        for (int p = 0; p < 5; ++p) {
            cards[p] = new QWidget(&table);
            cards[p]->setGeometry(12 + 128 * p, 220, 125, 177);
        }
        table.show();
        if (!QTest::qWaitForWindowExposed(&table)) qFatal("the stand-in table is not shown");
        advisor = std::make_unique<AdvisorWindow>(&table, cards);
        table.pending = [this] { return advisor->AnalysisPending(); };
        TableSnapshot start;
        start.Mode = ModePlaceBet;
        start.LanguageFile = "ENGLISH.LNG";
        advisor->InitForm(start);
    }
    // The table paints what it has shown of the hand; the posted events run,
    // and no timer.
    void Paint() {
        table.update();
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::sendPostedEvents();
    }
    ~StandInTable() {
        advisor.reset();
        ResetProgramState();
    }
};

} // namespace

class AdvisorSnapshotsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void aHandFromSnapshots();
    void theDealIsValuedAfterTheTablePaints();
    void theDrawIsListedAfterTheTablePaints();
    void aGambleFromSnapshots();
    void theStatisticsPageShowsTheExactReturn();
    void theLastHandStaysInTheLanguageShown();
    void theGroundDrawnAheadIsTheThemes();
};

// Jacks dealt at bet 2, nothing held against the warning, then a flush drawn.
void AdvisorSnapshotsTest::aHandFromSnapshots() {
    StandInTable t;
    t.advisor->chkWarn->setChecked(true);
    TableSnapshot s;
    s.Mode = ModeBetPlaced;
    s.Bet = 2;
    t.advisor->ModeEntered(s);

    s.Mode = ModeHold;
    s.Cards = Cards({Hearts(11), Diamonds(11), Clubs(2), Spades(5), Diamonds(9)});
    s.SeenCards = Seen({Hearts(11), Diamonds(11), Clubs(2), Spades(5), Diamonds(9)});
    t.advisor->HandScored(s);
    t.Paint();
    QCOMPARE(t.advisor->lstHolds->topLevelItemCount(), 32);
    QCOMPARE(t.advisor->marks->MarkedMask(), 0b00011u);
    QVERIFY(t.advisor->marks->isVisible());

    s.HeldMask = 0b00011;
    t.advisor->HoldsChanged(s);
    QVERIFY(t.advisor->DrawAllowed(s));
    s.HeldMask = 0;
    t.advisor->HoldsChanged(s);
    QVERIFY(!t.advisor->DrawAllowed(s)); // the warning holds the draw once
    QCOMPARE(t.advisor->WarnedMask(), 0);
    QVERIFY(t.advisor->DrawAllowed(s));

    s.Mode = ModeDraw;
    s.Cards = Cards({Clubs(3), Clubs(4), Clubs(6), Clubs(7), Clubs(8)});
    s.Win = Currency::FromUnits(14);
    t.advisor->HandScored(s);
    const AdvisorStatistics& st = t.advisor->Statistics();
    QCOMPARE(st.Hands, int64_t(1));
    QCOMPARE(st.Staked, int64_t(2));
    QCOMPARE(st.Paid, int64_t(14));
    QCOMPARE(st.Counts[HandFlush], int64_t(1));
    QCOMPARE(st.Mistakes[MistakeTooFew], int64_t(1));
    QCOMPARE(st.MistakeCount(), int64_t(1));
    QVERIFY(st.LostValue() > 0);
}

// The table's cards reach the screen before the Advisor values them; what
// asks for the values first gets them at once, of the deal just scored.
void AdvisorSnapshotsTest::theDealIsValuedAfterTheTablePaints() {
    StandInTable t;
    t.advisor->chkWarn->setChecked(true);
    TableSnapshot s;
    s.Mode = ModeBetPlaced;
    t.advisor->ModeEntered(s);
    s.Mode = ModeHold;
    s.Cards = Cards({Hearts(11), Diamonds(11), Clubs(2), Spades(5), Diamonds(9)});
    t.advisor->HandScored(s);
    QVERIFY(t.advisor->AnalysisPending());
    QCOMPARE(t.advisor->lstHolds->topLevelItemCount(), 0);
    t.table.pendingAtPaints.clear();
    t.Paint();
    QCOMPARE(t.table.pendingAtPaints.value(0, false), true);
    QVERIFY(!t.advisor->AnalysisPending());
    QCOMPARE(t.advisor->marks->MarkedMask(), 0b00011u);

    // The next deal, drawn with nothing held before any paint: the warning
    // weighs this deal's values, not the last one's.
    s.Mode = ModeBetPlaced;
    t.advisor->ModeEntered(s);
    s.Mode = ModeHold;
    s.Cards = Cards({Hearts(2), Hearts(5), Hearts(7), Hearts(9), Hearts(11)});
    t.advisor->HandScored(s);
    QVERIFY(t.advisor->AnalysisPending());
    s.HeldMask = 0b11111;
    QVERIFY(t.advisor->DrawAllowed(s)); // the dealt flush is the best hold
    QVERIFY(!t.advisor->AnalysisPending());
    QCOMPARE(t.advisor->marks->MarkedMask(), 0b11111u);
    s.Mode = ModeDraw;
    s.Win = Currency::FromUnits(7);
    t.advisor->HandScored(s);
    QCOMPARE(t.advisor->Statistics().MistakeCount(), int64_t(0));
    QCOMPARE(t.advisor->Statistics().Counts[HandFlush], int64_t(1));

    // Scored and drawn at once, with no paint between.
    s.Mode = ModeBetPlaced;
    t.advisor->ModeEntered(s);
    s.Mode = ModeHold;
    s.HeldMask = 0;
    s.Cards = Cards({Spades(2), Hearts(7), Clubs(9), Diamonds(4), Spades(13)});
    t.advisor->HandScored(s);
    QVERIFY(t.advisor->AnalysisPending());
    s.HeldMask = 0b00001;
    t.advisor->HoldsChanged(s);
    QVERIFY(!t.advisor->AnalysisPending());
    QVERIFY(!t.advisor->DrawAllowed(s)); // a lone deuce is not the best hold here
    QCOMPARE(t.advisor->WarnedMask(), 1);

    // A table with nothing to paint after the deal: the values come all the same.
    s.Mode = ModeBetPlaced;
    t.advisor->ModeEntered(s);
    t.Paint();
    s.Mode = ModeHold;
    s.HeldMask = 0;
    s.Cards = Cards({Hearts(11), Diamonds(11), Clubs(2), Spades(5), Diamonds(9)});
    t.advisor->HandScored(s);
    QTRY_VERIFY(!t.advisor->AnalysisPending());
    QCOMPARE(t.advisor->marks->MarkedMask(), 0b00011u);
}

// A win, the raise that deals a seven, then two guesses on the queen and
// the deuce that follow: the chances come from the snapshot's cards alone.
void AdvisorSnapshotsTest::aGambleFromSnapshots() {
    StandInTable t;
    TableSnapshot s;
    s.Mode = ModeWin;
    s.Cards = Cards({Hearts(2), Hearts(5), Hearts(7), Hearts(9), Hearts(11)});
    s.SeenCards = Seen({Hearts(2), Hearts(5), Hearts(7), Hearts(9), Hearts(11)});
    s.Win = Currency::FromUnits(14);
    s.GuessesLeft = 4;
    t.advisor->ModeEntered(s);
    QVERIFY(t.advisor->HasGamble());
    QVERIFY(!t.advisor->Gamble().HasNextGuess); // the reference card is still to come
    QCOMPARE(t.advisor->Gamble().Guesses, 4);
    QCOMPARE(t.advisor->Gamble().CardsLeft, 47);

    s.Mode = ModeGuess;
    s.RaiseCount = 1;
    s.Cards[0] = int16_t(Clubs(7));
    s.SeenCards |= Seen({Clubs(7)});
    s.PreviousCard = int16_t(Clubs(7));
    t.advisor->ModeEntered(s);
    const GambleAdvice& a = t.advisor->Gamble();
    QVERIFY(a.HasNextGuess);
    // Of the 46 cards left, 26 beat a seven (eights to aces, less the nine and
    // jack of hearts); the 20 others, sevens included, count as lower.
    QCOMPARE(a.HighOrRed, strategy::Reduced(26, 46));
    QCOMPARE(a.LowOrBlack, strategy::Reduced(20, 46));
    QCOMPARE(a.Better, 1);

    s.RaiseCount = 2;
    s.Cards[1] = int16_t(Diamonds(12));
    s.SeenCards |= Seen({Diamonds(12)});
    t.advisor->GuessDealt(s, 1); // HIGHER on the queen: right
    s.Mode = ModeWin;
    s.Win = Currency::FromUnits(28);
    s.PreviousCard = int16_t(Diamonds(12));
    s.GuessesLeft = 3;
    t.advisor->ModeEntered(s);
    QCOMPARE(t.advisor->Gamble().Better, 0);

    s.Mode = ModeGuess;
    s.RaiseCount = 3;
    t.advisor->ModeEntered(s);
    s.Cards[2] = int16_t(Spades(2));
    s.SeenCards |= Seen({Spades(2)});
    t.advisor->GuessDealt(s, 1); // HIGHER on the deuce, the weaker guess: lost
    const AdvisorStatistics& st = t.advisor->Statistics();
    QCOMPARE(st.Guesses, int64_t(2));
    QCOMPARE(st.GuessesRight, int64_t(1));
    QCOMPARE(st.GambleWon, int64_t(14));
    QCOMPARE(st.GambleLost, int64_t(28));
    QCOMPARE(st.Mistakes[MistakeGuess], int64_t(1));
}

// The drawn hand is recorded at once and listed on the Statistics page after
// the table has painted it, or at once when the page is asked for first.
void AdvisorSnapshotsTest::theDrawIsListedAfterTheTablePaints() {
    StandInTable t;
    TableSnapshot s;
    const auto flushes = [&] {
        const QTreeWidgetItem* row = t.advisor->lstHands->topLevelItem(8 - HandFlush);
        return row ? row->text(1) : QString();
    };
    const auto drawFlush = [&] {
        s.Mode = ModeBetPlaced;
        t.advisor->ModeEntered(s);
        s.Mode = ModeHold;
        s.Cards = Cards({Hearts(2), Hearts(5), Hearts(7), Hearts(9), Hearts(11)});
        t.advisor->HandScored(s);
        t.Paint();
        s.HeldMask = 0b11111;
        s.Mode = ModeDraw;
        s.Win = Currency::FromUnits(7);
        t.advisor->HandScored(s);
        s.Mode = ModeWin;
        t.advisor->ModeEntered(s);
    };
    drawFlush();
    QCOMPARE(t.advisor->Statistics().Counts[HandFlush], int64_t(1));
    QVERIFY(t.advisor->StatisticsPending());
    QCOMPARE(flushes(), QString()); // not listed before
    t.Paint();
    QVERIFY(!t.advisor->StatisticsPending());
    QCOMPARE(flushes(), QString("1"));

    drawFlush();
    QVERIFY(t.advisor->StatisticsPending());
    t.advisor->tabPages->setCurrentIndex(2);
    QVERIFY(!t.advisor->StatisticsPending());
    QCOMPARE(flushes(), QString("2"));
}

// Worked out beside the opening window, the exact return is on the page as
// it shows.
void AdvisorSnapshotsTest::theStatisticsPageShowsTheExactReturn() {
    StandInTable t;
    t.advisor->tabPages->setCurrentIndex(2);
    const auto rows =
        t.advisor->lstStatistics->findItems(AdvisorText("Exact Return"), Qt::MatchExactly);
    QCOMPARE(rows.size(), 1);
    const double exact = strategy::StrategyEngine().AnalyseGame(false).Return.Value();
    QCOMPARE(rows[0]->text(1), Percent(QLocale(), exact));
}

// After the draw and at the next bet the list keeps the hand's holds, the
// hold played marked; a new language writes them anew.
void AdvisorSnapshotsTest::theLastHandStaysInTheLanguageShown() {
    StandInTable t;
    TableSnapshot s;
    s.LanguageFile = "ENGLISH.LNG";
    s.Mode = ModeHold;
    s.Cards = Cards({Hearts(11), Diamonds(11), Clubs(2), Spades(5), Diamonds(9)});
    t.advisor->HandScored(s);
    t.Paint();
    s.Mode = ModeDraw;
    s.Cards = Cards({Clubs(3), Clubs(4), Clubs(6), Clubs(7), Clubs(8)});
    t.advisor->HandScored(s);
    s.Mode = ModePlaceBet;
    t.advisor->ModeEntered(s);
    auto drawFive = [&t]() -> QTreeWidgetItem* {
        for (int i = 0; i < t.advisor->lstHolds->topLevelItemCount(); ++i)
            if (t.advisor->lstHolds->topLevelItem(i)->data(0, Qt::UserRole).toUInt() == 0)
                return t.advisor->lstHolds->topLevelItem(i);
        return nullptr;
    };
    QCOMPARE(t.advisor->lstHolds->topLevelItemCount(), 32);
    QVERIFY(drawFive());
    QCOMPARE(drawFive()->text(1), QString("Draw five new cards"));
    QVERIFY(drawFive()->background(1) != QBrush()); // the hold played: nothing

    QTemporaryDir folder;
    QDir(folder.path()).mkpath("LANGUAGE/STRINGS");
    QFile french(folder.filePath("LANGUAGE/STRINGS/FRENCH.LNG"));
    QVERIFY(french.open(QIODevice::WriteOnly));
    french.write("[ADVISOR]\r\nDraw Five=Tirer cinq nouvelles cartes\r\n");
    french.close();
    platform::SetProgramFolder(folder.path());
    s.Mode = ModeInsertCoin;
    s.LanguageFile = "FRENCH.LNG";
    t.advisor->ModeEntered(s);
    QCOMPARE(t.advisor->lstHolds->topLevelItemCount(), 32);
    QCOMPARE(drawFive()->text(1), QString("Tirer cinq nouvelles cartes"));
}

// The ground drawn on a worker as the window opens is the one asked for
// then; asked for another, the window gets that one.
void AdvisorSnapshotsTest::theGroundDrawnAheadIsTheThemes() {
    const QSize size(372, 478);
    const TableLook second = LookOfTheme(Themes[1].base), third = LookOfTheme(Themes[2].base);
    PrepareAdvisorGround(second, size, 1);
    QCOMPARE(AdvisorGround(second, size, 1), RenderThemeSurface(second.Theme, size, 1));
    PrepareAdvisorGround(second, size, 1);
    QCOMPARE(AdvisorGround(third, size, 1), RenderThemeSurface(third.Theme, size, 1));
}

QTEST_MAIN(AdvisorSnapshotsTest)
#include "test_advisor_snapshots.moc"
