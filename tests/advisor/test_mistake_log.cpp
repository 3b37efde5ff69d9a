// The mistake log: bounded, newest first, read back only when play could
// have written it, and its verdicts worked out again from the cards.
#include "advisor/MistakeLog.h"
#include "tests/support/CardNumbers.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace advisor;
using namespace strategy;

namespace {

// A pair of jacks dealt, only the first jack held, four clubs drawn.
LoggedHand OneJackHeld(int16_t bet = 2) {
    LoggedHand h;
    h.Dealt = {int16_t(Hearts(11)), int16_t(Diamonds(11)), int16_t(Clubs(2)), int16_t(Spades(5)),
               int16_t(Diamonds(9))};
    h.Final = {int16_t(Hearts(11)), int16_t(Clubs(3)), int16_t(Clubs(4)), int16_t(Clubs(6)),
               int16_t(Clubs(7))};
    // Held is a mask with bit 0 for the first card, so Final must repeat Dealt[0] while the other
    // four positions are replaced.
    h.Held = 1;
    h.Bet = bet;
    return h;
}

// A flush dealt and kept, raised on the seven of clubs: LOWER on the three of
// diamonds (the weaker guess, right), then HIGHER on the two of spades
// (the better guess, wrong).
LoggedHand GambledFlush() {
    LoggedHand h;
    h.Dealt = {int16_t(Hearts(2)), int16_t(Hearts(5)), int16_t(Hearts(7)), int16_t(Hearts(9)),
               int16_t(Hearts(11))};
    h.Final = h.Dealt;
    // All five bits are set, which is why Final has to equal Dealt.
    h.Held = 31;
    h.Bet = 3;
    h.Reference = int16_t(Clubs(7));
    // Each entry holds the button, the card dealt and a count that falls by one per guess. The
    // first card is compared with Reference, the second with the card before it, so the two of
    // spades is judged against the three of diamonds.
    h.Guesses = {{GuessLowOrBlack, int16_t(Diamonds(3)), 4},
                 {GuessHighOrRed, int16_t(Spades(2)), 3}};
    return h;
}

// Builds a one-hand list through Add and ToJson and then changes a single key, so the rest stays
// exactly as the log writes it. An undefined value removes the key, which JSON treats differently
// from null.
QJsonValue Edited(const LoggedHand& h, const char* key, const QJsonValue& value) {
    MistakeLog log;
    log.Add(h);
    QJsonObject o = log.ToJson()[0].toObject();
    if (value.isUndefined())
        o.remove(key);
    else
        o.insert(key, value);
    return QJsonArray{o};
}

} // namespace

class MistakeLogTest : public QObject {
    Q_OBJECT
  private slots:
    void boundedNewestFirst();
    void readsBackWhatItWrote();
    void refusesWhatPlayCannotWrite_data();
    void refusesWhatPlayCannotWrite();
    void verdictsFromTheCards();
};

void MistakeLogTest::boundedNewestFirst() {
    MistakeLog log;
    // The bet serves as a serial number. Twenty hands more than fit push out bets 1 to 20, so the
    // oldest one left has bet 21.
    for (int i = 1; i <= MistakeLog::Capacity + 20; ++i)
        log.Add(OneJackHeld(int16_t(i)));
    QCOMPARE(int(log.Hands().size()), MistakeLog::Capacity);
    QCOMPARE(log.Hands().front().Bet, int16_t(MistakeLog::Capacity + 20));
    QCOMPARE(log.Hands().back().Bet, int16_t(21));
    // A guess goes to the newest hand.
    log.AddGuess(int16_t(Clubs(9)), {GuessHighOrRed, int16_t(Clubs(10)), 4});
    QCOMPARE(log.Hands().front().Reference, int16_t(Clubs(9)));
    QCOMPARE(int(log.Hands().front().Guesses.size()), 1);
    // The guess and its reference card must not reach older hands, even though those are otherwise
    // alike.
    QVERIFY(log.Hands()[1].Guesses.empty());
}

void MistakeLogTest::readsBackWhatItWrote() {
    MistakeLog log;
    log.Add(OneJackHeld());
    log.Add(GambledFlush());
    // Going through JSON text, not just the objects in memory, also covers what serialising does
    // to the numbers.
    const QByteArray text = QJsonDocument(log.ToJson()).toJson();
    MistakeLog back;
    QVERIFY(MistakeLog::FromJson(QJsonDocument::fromJson(text).array(), back));
    QCOMPARE(back.Hands(), log.Hands());
    // The log still holds two hands here, so this shows that reading replaces the contents rather
    // than adding to them, and that an empty list is valid.
    QVERIFY(MistakeLog::FromJson(QJsonArray(), back));
    QVERIFY(back.Hands().empty());
}

void MistakeLogTest::refusesWhatPlayCannotWrite_data() {
    QTest::addColumn<QJsonValue>("value");
    QTest::newRow("not a list") << QJsonValue(QJsonObject());
    QJsonArray tooMany;
    // The loop includes Capacity itself and so appends one hand too many. Each hand is acceptable
    // alone, which leaves the length as the reason to refuse.
    for (int i = 0; i <= MistakeLog::Capacity; ++i)
        tooMany.append(Edited(OneJackHeld(), "bet", 1)[0]);
    QTest::newRow("more hands than it keeps") << QJsonValue(tooMany);
    const LoggedHand jack = OneJackHeld();
    QTest::newRow("a card 0") << Edited(jack, "dealt", QJsonArray{0, 24, 28, 44, 22});
    QTest::newRow("a card 53") << Edited(jack, "dealt", QJsonArray{53, 24, 28, 44, 22});
    QTest::newRow("a card dealt twice") << Edited(jack, "dealt", QJsonArray{11, 11, 28, 44, 22});
    QTest::newRow("four cards") << Edited(jack, "dealt", QJsonArray{11, 24, 28, 44});
    // Position 0 is held, so its card may not change from 11 to 12 in the draw.
    QTest::newRow("a held card replaced") << Edited(jack, "final", QJsonArray{12, 29, 30, 32, 33});
    // Card 24 was dealt and thrown away, so it cannot come back from the deck.
    QTest::newRow("a dealt card drawn again")
        << Edited(jack, "final", QJsonArray{11, 24, 30, 32, 33});
    QTest::newRow("a fraction of a bet") << Edited(jack, "bet", 1.5);
    QTest::newRow("no bet") << Edited(jack, "bet", 0);
    // Five positions use bits 0 to 4, with 31 as the largest mask; 32 sets bit 5.
    QTest::newRow("a sixth position held") << Edited(jack, "held", 32);
    QTest::newRow("a third gamble mode") << Edited(jack, "mode", 2);
    QTest::newRow("guesses without a card to compare with")
        << Edited(GambledFlush(), "reference", QJsonValue::Undefined);
    QTest::newRow("a guess on a card of the hand")
        << Edited(GambledFlush(), "guesses", QJsonArray{QJsonArray{0, Hearts(2), 4}});
    QTest::newRow("a guess that is neither button")
        << Edited(GambledFlush(), "guesses", QJsonArray{QJsonArray{2, Diamonds(3), 4}});
}

void MistakeLogTest::refusesWhatPlayCannotWrite() {
    QFETCH(QJsonValue, value);
    MistakeLog out;
    // The target starts with a hand in it so that a refused read which cleared or overwrote it
    // would show.
    out.Add(OneJackHeld());
    QVERIFY(!MistakeLog::FromJson(value, out));
    QCOMPARE(int(out.Hands().size()), 1); // left as it was
}

void MistakeLogTest::verdictsFromTheCards() {
    StrategyEngine engine;
    const LoggedHand jack = OneJackHeld();
    const HandVerdict j = JudgeHand(engine, jack);
    const HoldValues values = engine.AnalyseHand(jack.Dealt);
    QVERIFY(!j.BestHeld);
    QCOMPARE(j.Best, 3u); // the pair
    // Holding mask 1 keeps a part of the best mask 3 and nothing else, hence too few cards.
    QCOMPARE(j.Mistake, int(MistakeTooFew));
    // The engine's expectations are per unit staked, so the difference between the two holds is
    // multiplied by the bet of 2.
    QCOMPARE(j.Cost, (values.Expected(3) - values.Expected(1)) * 2);
    QCOMPARE(j.Category, int(HandNone));
    QVERIFY(j.IsMistake());

    const HandVerdict f = JudgeHand(engine, GambledFlush());
    QVERIFY(f.BestHeld);
    QCOMPARE(f.Cost, 0.0);
    QCOMPARE(f.Category, int(HandFlush));
    QCOMPARE(int(f.Guesses.size()), 2);
    // LOWER on a seven: 10 of 46 against 13; right, and the weaker guess.
    QVERIFY(f.Guesses[0].Right);
    QVERIFY(f.Guesses[0].Weaker);
    // Of the 46 cards left, 18 are twos to sixes and two are sevens, which count as lower: 20/46
    // reduces to 10/23, against 13/23 for HIGHER.
    QCOMPARE(f.Guesses[0].Choice.Next[GuessLowOrBlack], (Fraction{10, 23}));
    // HIGHER on the three just seen: the better guess, and wrong.
    QVERIFY(!f.Guesses[1].Right);
    QVERIFY(!f.Guesses[1].Weaker);
    // After seven cards seen, 45 are left. Three twos and three threes do not beat a three, so
    // HIGHER wins with 39/45, or 13/15.
    QCOMPARE(f.Guesses[1].Choice.Next[GuessHighOrRed], (Fraction{13, 15}));
    // One weaker guess makes the whole hand a mistake, even though the hold was best, its cost is
    // zero and that guess won.
    QVERIFY(f.IsMistake());
}

QTEST_GUILESS_MAIN(MistakeLogTest)
#include "test_mistake_log.moc"
