// The keyboard, the close request and the single running copy.
#include "table_fixture.h"

#include "table/clsSingleInstance.h"

#include <QCloseEvent>
#include <QProcess>
#include <QSysInfo>
#include <QtTest>

using platform::MsgAnswer;
using platform::MsgIcon;

// Most tests call the table's handlers directly or send it a close event, then read the program's
// global state and the scripted platform's records.
class WindowTest : public QObject {
    Q_OBJECT
  private slots:
    void keyMap_data();
    void keyMap();
    void helpKey();
    void digitKeysHoldWhenChosen_data();
    void digitKeysHoldWhenChosen();
    void closeRequest_data();
    void closeRequest();
    void closeRequestUnderTheLock_data();
    void closeRequestUnderTheLock();
    void closeWhileBusyWaitsForTheAction();
    void closeDuringTheCountUpEndsTheCount();
    void singleInstance();
    void staleLockDoesNotBlock();
};

// The order is that of a hand and carries meaning: Reach compares stages with >=, so a new stage
// must go where it falls in play. The plain enum turns into int for the data columns.
enum Stage { InsertCoin, PlaceBet, BetPlaced, Hold, Win, Guess };

// The table brought to a stage of a hand, with its records cleared.
static void Reach(TableFixture& f, int stage) {
    // A new table already stands at this stage, so nothing is clicked.
    if (stage == InsertCoin) return;
    f.table->lblNew_Click();
    if (stage >= BetPlaced) f.table->imgBet_MouseDown(1);
    // Here the deck is only prepared, as the key under test does the dealing. From Hold on, the
    // next step prepares the same cards and deals them. Five hearts out of sequence make a flush,
    // which pays 7 for a bet of 1.
    if (stage == BetPlaced) f.Deck({Hearts(2), Hearts(5), Hearts(7), Hearts(9), Hearts(11)});
    if (stage >= Hold) {
        f.Deck({Hearts(2), Hearts(5), Hearts(7), Hearts(9), Hearts(11)});
        f.table->imgDeal_MouseDown(1);
    }
    if (stage >= Win) {
        // All five cards are held, so the second deal replaces none and the flush stands. That is
        // why rows starting from Win show held 11111 until a raise clears it.
        for (int p = 0; p < 5; ++p)
            f.table->imgCard_MouseDown(p, 1);
        f.table->imgDeal_MouseDown(1);
    }
    if (stage >= Guess) {
        // The 7 is the card to guess against and the 9 comes next, so "higher" is right and
        // "lower" is wrong.
        f.Deck({Clubs(7)});
        f.table->imgRaise_MouseDown(1);
        f.Deck({Diamonds(9)}); // the card the guess reveals
    }
    // Clears what the steps above left in the records, so the boxes and sounds counted in State
    // come from the key alone.
    f.os->ClearRecords();
}

static QString State(const TableFixture& f) {
    // Puts the whole state of the game into one string, so a single comparison also catches a
    // change in something the key shouldn't touch, and a failure prints both states in full.
    QString held;
    for (int p = 0; p < 5; ++p)
        held += QString::number(Held[p]);
    return QStringLiteral("mode %1 bet %2 held %3 credit %4 win %5 boxes %6 sounds %7")
        .arg(f.table->GameMode)
        .arg(Bet)
        .arg(held)
        .arg(Credit.ToPlainText())
        .arg(HandWin.ToPlainText())
        .arg(f.os.platform.boxes.size())
        .arg(f.os.platform.sounds.size());
}

void WindowTest::keyMap_data() {
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("mapped");
    QTest::addColumn<QString>("after");
    // Qt gives a digit the same key code on the main keyboard and on the keypad; only
    // KeypadModifier tells them apart, so each row has to state it.
    const int none = Qt::NoModifier, pad = Qt::KeypadModifier;
    const int ctrlPad = Qt::ControlModifier | Qt::KeypadModifier;
    QTest::newRow("Insert bets") << int(PlaceBet) << int(Qt::Key_Insert) << none << true
                                 << "mode 3 bet 1 held 00000 credit 49 win 0 boxes 0 sounds 1";
    QTest::newRow("Enter deals") << int(BetPlaced) << int(Qt::Key_Return) << none << true
                                 << "mode 4 bet 1 held 00000 credit 49 win 7 boxes 0 sounds 5";
    QTest::newRow("keypad Enter deals")
        << int(BetPlaced) << int(Qt::Key_Enter) << pad << true
        << "mode 4 bet 1 held 00000 credit 49 win 7 boxes 0 sounds 5";
    QTest::newRow("N starts a game") << int(InsertCoin) << int(Qt::Key_N) << none << true
                                     << "mode 2 bet 0 held 00000 credit 50 win 0 boxes 0 sounds 0";
    QTest::newRow("Shift+N as N") << int(InsertCoin) << int(Qt::Key_N) << int(Qt::ShiftModifier)
                                  << true
                                  << "mode 2 bet 0 held 00000 credit 50 win 0 boxes 0 sounds 0";
    // Digit n holds the card at index n - 1: 1 gives 10000 and 5 gives 00001.
    QTest::newRow("keypad 1 holds") << int(Hold) << int(Qt::Key_1) << pad << true
                                    << "mode 4 bet 1 held 10000 credit 49 win 7 boxes 0 sounds 1";
    QTest::newRow("keypad 5 holds") << int(Hold) << int(Qt::Key_5) << pad << true
                                    << "mode 4 bet 1 held 00001 credit 49 win 7 boxes 0 sounds 1";
    // With Ctrl the digit no longer picks a card: 2 turns 00000 into 11111.
    QTest::newRow("Ctrl+keypad 2 toggles all")
        << int(Hold) << int(Qt::Key_2) << ctrlPad << true
        << "mode 4 bet 1 held 11111 credit 49 win 7 boxes 0 sounds 1";
    QTest::newRow("main keyboard 1 does nothing")
        << int(Hold) << int(Qt::Key_1) << none << false
        << "mode 4 bet 1 held 00000 credit 49 win 7 boxes 0 sounds 0";
    // Without NumLock the 1 of the keypad arrives as Key_End, still with the keypad modifier, so
    // the modifier alone must not be enough to hold a card.
    QTest::newRow("keypad without NumLock does nothing")
        << int(Hold) << int(Qt::Key_End) << pad << false
        << "mode 4 bet 1 held 00000 credit 49 win 7 boxes 0 sounds 0";
    QTest::newRow("R raises") << int(Win) << int(Qt::Key_R) << none << true
                              << "mode 7 bet 1 held 00000 credit 49 win 7 boxes 0 sounds 2";
    // The win of 7 moves one unit at a time, with one sound for each: 49 + 7 = 56 and 7 sounds.
    // Shift+T in the next row must end in the same state with no sound.
    QTest::newRow("T counts the win up")
        << int(Win) << int(Qt::Key_T) << none << true
        << "mode 2 bet 1 held 11111 credit 56 win 0 boxes 0 sounds 7";
    QTest::newRow("Shift+T takes at once")
        << int(Win) << int(Qt::Key_T) << int(Qt::ShiftModifier) << true
        << "mode 2 bet 1 held 11111 credit 56 win 0 boxes 0 sounds 0";
    // The right guess doubles the win from 7 to 14 and leaves the credit alone. The wrong guess in
    // the next row takes the win to 0, and the credit stays at 49 there too.
    QTest::newRow("keypad + guesses higher")
        << int(Guess) << int(Qt::Key_Plus) << pad << true
        << "mode 6 bet 1 held 00000 credit 49 win 14 boxes 0 sounds 1";
    QTest::newRow("keypad - guesses lower")
        << int(Guess) << int(Qt::Key_Minus) << pad << true
        << "mode 2 bet 1 held 00000 credit 49 win 0 boxes 0 sounds 1";
    QTest::newRow("main keyboard + does nothing")
        << int(Guess) << int(Qt::Key_Plus) << none << false
        << "mode 7 bet 1 held 00000 credit 49 win 7 boxes 0 sounds 0";
    QTest::newRow("Esc asks before closing")
        << int(PlaceBet) << int(Qt::Key_Escape) << none << true
        << "mode 2 bet 0 held 00000 credit 50 win 0 boxes 1 sounds 0";
    QTest::newRow("Ctrl+Esc as Esc")
        << int(PlaceBet) << int(Qt::Key_Escape) << int(Qt::ControlModifier) << true
        << "mode 2 bet 0 held 00000 credit 50 win 0 boxes 1 sounds 0";
    QTest::newRow("a key not in the map")
        << int(PlaceBet) << int(Qt::Key_A) << none << false
        << "mode 2 bet 0 held 00000 credit 50 win 0 boxes 0 sounds 0";
}

void WindowTest::keyMap() {
    QFETCH(int, stage);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, mapped);
    QFETCH(QString, after);
    TableFixture f;
    Reach(f, stage);
    // KeyDown is called directly, so the test needs no keyboard focus. The state is compared for
    // unmapped keys as well: returning false isn't enough, they must also change nothing.
    QCOMPARE(f.table->KeyDown(key, Qt::KeyboardModifiers(modifiers)), mapped);
    QCOMPARE(State(f), after);
}

// F1 is the Help command: in any mode, while the table is busy too, and
// without touching the game.
void WindowTest::helpKey() {
    TableFixture f;
    Reach(f, Hold);
    const QString before = State(f);
    // Set by hand to stand for a running action; a key that waits for the table to be free would
    // open no document here.
    f.table->Busy = true;
    QVERIFY(f.table->KeyDown(Qt::Key_F1, Qt::NoModifier));
    f.table->Busy = false;
    QCOMPARE(f.os->documents.size(), 1);
    // Only the end of the path is checked, in any case of letters, as the folder before it depends
    // on where the program lies.
    QVERIFY2(f.os->documents[0].endsWith("/INDEX.HTML", Qt::CaseInsensitive),
             qPrintable(f.os->documents[0]));
    QCOMPARE(State(f), before);
}

void WindowTest::digitKeysHoldWhenChosen_data() {
    QTest::addColumn<QString>("stored"); // the setting in the store; empty: none
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("held");
    const int none = Qt::NoModifier, pad = Qt::KeypadModifier;
    QTest::newRow("off by default: main 1 does nothing") << "" << int(Qt::Key_1) << none << "00000";
    QTest::newRow("off: main 3 does nothing") << "0" << int(Qt::Key_3) << none << "00000";
    QTest::newRow("on: main 1 holds card 1") << "1" << int(Qt::Key_1) << none << "10000";
    QTest::newRow("on: main 5 holds card 5") << "1" << int(Qt::Key_5) << none << "00001";
    QTest::newRow("on: Ctrl+main 2 toggles all")
        << "1" << int(Qt::Key_2) << int(Qt::ControlModifier) << "11111";
    QTest::newRow("on: the keypad as before") << "1" << int(Qt::Key_4) << pad << "00010";
    QTest::newRow("on: main 6 does nothing") << "1" << int(Qt::Key_6) << none << "00000";
}

// The option reaches the keys through the settings store, as after a start.
void WindowTest::digitKeysHoldWhenChosen() {
    QFETCH(QString, stored);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, held);
    TableFixture f;
    // The order matters: the setting is stored first, LoadPreferences reads it, and only then is
    // the key pressed. An empty value stores nothing, so that row tests the default.
    if (!stored.isEmpty()) f.os->settings["Game Settings/Hold With Digit Keys"] = stored;
    LoadPreferences();
    Reach(f, Hold);
    f.table->KeyDown(key, Qt::KeyboardModifiers(modifiers));
    QString now;
    for (int p = 0; p < 5; ++p)
        now += QString::number(Held[p]);
    QCOMPARE(now, held);
}

// The credit decides both the wording and the icon of the question, and the answer alone decides
// whether the window closes.
void WindowTest::closeRequest_data() {
    QTest::addColumn<bool>("credit");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("question");
    QTest::newRow("no credit, Yes")
        << false << int(MsgAnswer::Yes) << true << "Are you sure you want to Exit game?";
    QTest::newRow("no credit, No")
        << false << int(MsgAnswer::No) << false << "Are you sure you want to Exit game?";
    QTest::newRow("credit left, Yes")
        << true << int(MsgAnswer::Yes) << true << "Are you sure you want to Quit current hand?";
    QTest::newRow("credit left, No")
        << true << int(MsgAnswer::No) << false << "Are you sure you want to Quit current hand?";
}

void WindowTest::closeRequest() {
    QFETCH(bool, credit);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(QString, question);
    TableFixture f;
    if (credit) f.table->lblNew_Click();
    f.os->messageAnswers = {MsgAnswer(answer)};
    // A close event starts out accepted, so a refusal must be made by the handler. Sending it
    // directly runs the handler at once and leaves the window in place for the checks.
    QCloseEvent e;
    QCoreApplication::sendEvent(f.table.get(), &e);
    QCOMPARE(e.isAccepted(), closes);
    QCOMPARE(f.os->boxes.size(), size_t(1));
    QCOMPARE(f.os->boxes[0].text, question);
    QCOMPARE(f.os->boxes[0].title, QStringLiteral("Quintalor"));
    QCOMPARE(f.os->boxes[0].icon, credit ? MsgIcon::Warning : MsgIcon::Information);
}

// Under the lock the password comes first, and once it is cancelled no question follows.
void WindowTest::closeRequestUnderTheLock_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("locked, password cancelled") << int(MsgAnswer::Yes);
}

void WindowTest::closeRequestUnderTheLock() {
    QFETCH(int, answer);
    TableFixture f;
    LockStartEnd = true;
    ApplyPassword = true;
    // Yes is the answer that would let the window close, so a question asked in spite of the
    // cancelled password would show in boxes and in the event.
    f.os->messageAnswers = {MsgAnswer(answer)};
    QCloseEvent e;
    QCoreApplication::sendEvent(f.table.get(), &e);
    QVERIFY(!e.isAccepted());
    QVERIFY(f.os->boxes.empty());
    QCOMPARE(f.os->modalDialogs, QStringList{QStringLiteral("frmSecurities")});
}

void WindowTest::closeWhileBusyWaitsForTheAction() {
    TableFixture f;
    Reach(f, Win);
    bool asked = false;
    // The pauses of the count-up run this hook, so the close arrives in the middle of an action.
    // asked limits it to one request, however many pauses follow.
    f.os->onDoEvents = [&] {
        if (asked) return;
        asked = true;
        QCloseEvent e;
        QCoreApplication::sendEvent(f.table.get(), &e);
        QVERIFY(!e.isAccepted());
    };
    f.os->messageAnswers = {MsgAnswer::No};
    f.table->imgTake_MouseDown(1); // counts up, with pauses
    // The hook refers to locals of this test and must not run again when events are processed
    // below.
    f.os->onDoEvents = nullptr;
    QVERIFY(asked);
    // The count-up finished whole; then the request is asked.
    QCOMPARE(Credit, Currency::FromUnits(56));
    QVERIFY(f.os->boxes.empty());
    // The pending mark is already cleared, yet no box has been shown: the question waits in the
    // event queue until processEvents runs it, outside the click handler.
    QVERIFY(f.table->ClosePending == false);
    QCoreApplication::processEvents();
    QCOMPARE(f.os->boxes.size(), size_t(1));
    QCOMPARE(f.os->boxes[0].text, QStringLiteral("Are you sure you want to Quit current hand?"));
}

void WindowTest::closeDuringTheCountUpEndsTheCount() {
    TableFixture f;
    Reach(f, Win);
    HandWin = Currency::FromUnits(5000); // a long count: 5000 steps of 50 ms
    bool asked = false;
    f.os->onDoEvents = [&] {
        const std::vector<int> sounds = f.Sounds();
        // Sound 8 is played once for each unit counted, so the close is sent right after the third
        // unit.
        if (asked || std::count(sounds.begin(), sounds.end(), 8) != 3) return;
        asked = true;
        QCloseEvent e;
        QCoreApplication::sendEvent(f.table.get(), &e);
        QVERIFY(!e.isAccepted());
    };
    f.os->messageAnswers = {MsgAnswer::Yes};
    f.table->imgTake_MouseDown(1);
    f.os->onDoEvents = nullptr;
    // Three units counted, the rest moved in one go: nothing lost, no wait.
    QCOMPARE(Credit, Currency::FromUnits(49 + 5000));
    QVERIFY(HandWin.IsZero());
    const std::vector<int> sounds = f.Sounds();
    // Still 3, so no unit was counted with its sound after the close arrived.
    QCOMPARE(std::count(sounds.begin(), sounds.end(), 8), 3);
    QCOMPARE(f.table->GameMode, int16_t(ModePlaceBet));
    // Even with Yes waiting as the answer, the question comes only after the win is in the credit
    // and the table is back at placing a bet.
    QVERIFY(f.os->boxes.empty());
    QCoreApplication::processEvents();
    QCOMPARE(f.os->boxes.size(), size_t(1));
    QCOMPARE(f.os->boxes[0].text, QStringLiteral("Are you sure you want to Quit current hand?"));
}

void WindowTest::singleInstance() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quintalor.lock"));
    {
        // Both objects live in the inner block, so its end runs their destructors. That again can
        // take the lock afterwards shows that it was released with them.
        clsSingleInstance first, second;
        QVERIFY(first.Acquire(path));
        QVERIFY(!second.Acquire(path));
    }
    clsSingleInstance again;
    QVERIFY(again.Acquire(path));
}

void WindowTest::staleLockDoesNotBlock() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quintalor.lock"));
    // The lock of a run that is gone: a process that has ended.
    QProcess gone;
    gone.start(QStringLiteral("sleep"), {QStringLiteral("0.05")});
    QVERIFY(gone.waitForStarted());
    // Read while the process is running, since QProcess gives 0 as the id once it has finished.
    const qint64 pid = gone.processId();
    // Waiting also collects the ended process; until then its pid would still exist as a zombie
    // and could look alive.
    QVERIFY(gone.waitForFinished());
    QFile lock(path);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + "\nquintalor\n" + QSysInfo::machineHostName().toUtf8() +
               "\n");
    // Closing writes out the buffered content, so Acquire sees the full three lines.
    lock.close();
    clsSingleInstance next;
    QVERIFY(next.Acquire(path));
}

QTEST_MAIN(WindowTest)
#include "test_window.moc"
