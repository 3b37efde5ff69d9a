// Hold values against plain enumeration of every draw, scored by the game's
// own evaluator; the whole game's exact return; card names.

#include "rules/mdlHands.h"
#include "strategy/HoldRanking.h"
#include "strategy/StrategyEngine.h"
#include "tests/support/ExactFigures.h"

#include <QTest>

#include <bit>
#include <random>

using namespace strategy;

Q_DECLARE_METATYPE(PayTable)

namespace {
constexpr int AllHands = 2598960;

std::array<int16_t, 5> Parse(const char* text) {
    std::array<int16_t, 5> cards{};
    const QStringList names = QString(text).split(' ');
    Q_ASSERT(names.size() == 5);
    for (int i = 0; i < 5; ++i) {
        cards[i] = ParseCardName(names[i].toStdString());
        Q_ASSERT(cards[i] != 0);
    }
    return cards;
}

// Every five-card hand as a card bit set with its category from
// EvaluateCards: each final hand of a deal belongs to exactly one hold (the
// cards it shares with the deal), so one pass over these counts every draw
// of every hold.
struct FinalHand {
    uint64_t Cards;
    int16_t Category;
};
const std::vector<FinalHand>& FinalHands() {
    static const std::vector<FinalHand> hands = [] {
        std::vector<FinalHand> out;
        out.reserve(AllHands);
        std::array<Card, 53> deck;
        for (int n = 1; n <= 52; ++n)
            deck[n] = DescribeCard(n);
        for (int a = 1; a <= 48; ++a)
            for (int b = a + 1; b <= 49; ++b)
                for (int c = b + 1; c <= 50; ++c)
                    for (int d = c + 1; d <= 51; ++d)
                        for (int e = d + 1; e <= 52; ++e) {
                            const Card five[5] = {deck[a], deck[b], deck[c], deck[d], deck[e]};
                            const uint64_t bits =
                                (1ull << a) | (1ull << b) | (1ull << c) | (1ull << d) | (1ull << e);
                            out.push_back({bits, EvaluateCards(five)});
                        }
        return out;
    }();
    return hands;
}

struct Enumerated {
    std::array<int64_t, 32> PaySum{};
    OutcomeCounts Counts{};
};

Enumerated Enumerate(const std::array<int16_t, 5>& deal, const PayTable& pays) {
    Enumerated r;
    for (const FinalHand& f : FinalHands()) {
        unsigned hold = 0;
        for (int p = 0; p < 5; ++p)
            hold |= unsigned(f.Cards >> deal[p] & 1) << p;
        r.PaySum[hold] += pays[f.Category];
        ++r.Counts[hold][f.Category];
    }
    return r;
}

// The best holds by exact cross-multiplication of sum / draws.
uint32_t BestByEnumeration(const std::array<int64_t, 32>& sum) {
    uint32_t best = 1;
    for (unsigned h = 1; h < 32; ++h) {
        const unsigned b = unsigned(std::countr_zero(best));
        const __int128 lhs = __int128(sum[h]) * DrawCount(b);
        const __int128 rhs = __int128(sum[b]) * DrawCount(h);
        if (lhs > rhs) best = 1u << h;
        if (lhs == rhs) best |= 1u << h;
    }
    return best;
}

std::array<int16_t, 5> RandomDeal(std::mt19937& rng) {
    std::array<int16_t, 52> deck;
    for (int i = 0; i < 52; ++i)
        deck[i] = int16_t(i + 1);
    for (int i = 0; i < 5; ++i)
        std::swap(deck[i], deck[i + rng() % (52 - i)]);
    return {deck[0], deck[1], deck[2], deck[3], deck[4]};
}
} // namespace

class TestHolds : public QObject {
    Q_OBJECT

  private slots:
    void FastPathMatchesEnumeration_data() {
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("hands");
        QTest::addColumn<PayTable>("pays");
        QTest::newRow("machine pay table") << 1 << 200 << MachinePayTable();
        // A pair pays and the top hand pays more, so every category's weight
        // differs from the machine's.
        QTest::newRow("another pay table") << 2 << 30 << PayTable{1, 2, 3, 4, 6, 9, 25, 50, 800};
        // Sums beyond 32 bits take the wide path.
        QTest::newRow("huge multipliers")
            << 3 << 10 << PayTable{0, 2, 3, 5, 7, 10, 40, 100, 10000000};
    }
    void FastPathMatchesEnumeration() {
        QFETCH(int, seed);
        QFETCH(int, hands);
        QFETCH(PayTable, pays);
        StrategyEngine engine(pays);
        std::mt19937 rng{uint32_t(seed)};
        for (int i = 0; i < hands; ++i) {
            const std::array<int16_t, 5> deal = RandomDeal(rng);
            const Enumerated expected = Enumerate(deal, pays);
            const HoldValues fast = engine.AnalyseHand(deal);
            const QString where = QString("deal %1: %2 %3 %4 %5 %6")
                                      .arg(i)
                                      .arg(CardName(deal[0]).c_str(), CardName(deal[1]).c_str(),
                                           CardName(deal[2]).c_str(), CardName(deal[3]).c_str(),
                                           CardName(deal[4]).c_str());
            QVERIFY2(fast.PaySum == expected.PaySum, qPrintable(where));
            QVERIFY2(fast.BestHolds == BestByEnumeration(expected.PaySum), qPrintable(where));
            if (i % 10 == 0)
                QVERIFY2(engine.CountOutcomes(deal) == expected.Counts, qPrintable(where));
        }
    }

    void ChosenHands_data() {
        QTest::addColumn<QString>("cards");
        QTest::addColumn<int>("best");
        // Bits are table positions 1..5 from the right-most bit.
        QTest::newRow("three to a straight flush beat a pair of twos")
            << "9s Ts Js 2d 2c" << 0b00111;
        QTest::newRow("a dealt top straight flush stands") << "As 2s 3s 4s 5s" << 0b11111;
        QTest::newRow("four to the top straight flush over a made flush")
            << "Th Jh Qh Kh 3h" << 0b01111;
        QTest::newRow("two pair keeps both pairs") << "7c 7d Kh Ks 2c" << 0b01111;
        QTest::newRow("three of a kind alone") << "Qc Qd Qh 5s 9d" << 0b00111;
        QTest::newRow("two to the ace-to-5 straight flush beat drawing five")
            << "2c 7d 9h Js 4c" << 0b10001;
    }
    void ChosenHands() {
        QFETCH(QString, cards);
        QFETCH(int, best);
        StrategyEngine engine;
        const HoldValues v = engine.AnalyseHand(Parse(qPrintable(cards)));
        QCOMPARE(v.BestHolds, 1u << best);
    }

    // Holds of one value are listed in one order, and the played hold is the
    // first of the best: fewer cards, then the lower cards from the highest
    // held card down, of one rank hearts < diamonds < clubs < spades; by the
    // cards, wherever they lie on the table. holds: the holds of that rank,
    // in listing order (bit p for position p + 1).
    void TiedHoldsInOneOrder_data() {
        QTest::addColumn<QString>("cards");
        QTest::addColumn<int>("rank");
        QTest::addColumn<QList<unsigned>>("holds");
        QTest::newRow("four aces: the kicker thrown")
            << "Ah Ad Ac As Kh" << 1 << QList<unsigned>{0b01111, 0b11111};
        QTest::newRow("3 to the royal over the four-card flush")
            << "Ah Kd Qd Jd 8d" << 1 << QList<unsigned>{0b01110, 0b11110};
        QTest::newRow("the same, the cards the other way round")
            << "8d Jd Qd Kd Ah" << 1 << QList<unsigned>{0b01110, 0b01111};
        QTest::newRow("4 to a straight flush to the king over the one to the ace")
            << "Ah Kh Qh Jh 9h" << 1 << QList<unsigned>{0b11110, 0b01111};
        QTest::newRow("two cards to the king over two to the ace")
            << "Ah Kd 9d 8c 5h" << 1 << QList<unsigned>{0b00110, 0b10001};
        // Three aces of four, the king thrown or kept: the one without the
        // spade, then without the club, the diamond, the heart.
        QTest::newRow("three aces, by suit")
            << "Ah Ad Ac As Kh" << 3 << QList<unsigned>{0b00111, 0b01011, 0b01101, 0b01110,
                                                        0b10111, 0b11011, 0b11101, 0b11110};
        QTest::newRow("three aces, by suit, not by place")
            << "As Ac Ad Ah Kh" << 3 << QList<unsigned>{0b01110, 0b01101, 0b01011, 0b00111,
                                                        0b11110, 0b11101, 0b11011, 0b10111};
    }
    void TiedHoldsInOneOrder() {
        QFETCH(QString, cards);
        QFETCH(int, rank);
        QFETCH(QList<unsigned>, holds);
        const std::array<int16_t, 5> deal = Parse(qPrintable(cards));
        const HoldValues v = StrategyEngine().AnalyseHand(deal);
        QList<unsigned> listed;
        for (const RankedHold& h : RankHolds(deal, v))
            if (h.Rank == rank) listed << h.Mask;
        QCOMPARE(listed, holds);
        if (rank == 1) {
            QCOMPARE(v.BestHolds, (1u << holds[0]) | (1u << holds[1]));
            QCOMPARE(PlayedHold(deal, v), holds[0]);
        }
    }

    void PlayedHoldIsListedFirst() {
        // Over every deal with tied best holds, suits changed every way: the
        // ranking's first hold is the played one.
        StrategyEngine engine;
        int64_t tied = 0;
        for (const DealClass& d : DealClasses()) {
            if (std::popcount(engine.AnalyseHand(d.Cards).BestHolds) < 2) continue;
            for (const std::array<int16_t, 5>& deal : SuitChanges(d.Cards)) {
                const HoldValues v = engine.AnalyseHand(deal);
                const RankedHold first = RankHolds(deal, v).front();
                QVERIFY(first.Best);
                QCOMPARE(first.Mask, PlayedHold(deal, v));
                ++tied;
            }
        }
        QCOMPARE(tied, TiedDeals);
    }

    void NoCardsAreHarmless() {
        // An empty table or a joker is no deal; the values mean nothing but
        // reading them stays inside the tables (the sanitizer build checks).
        StrategyEngine engine;
        for (const std::array<int16_t, 5>& cards :
             {std::array<int16_t, 5>{0, 0, 0, 0, 0},
              std::array<int16_t, 5>{53, 54, -1, 100, 32767}}) {
            QVERIFY(engine.AnalyseHand(cards).BestHolds != 0);
            (void)engine.CountOutcomes(cards);
        }
    }

    void GameReturnIsExact() {
        QCOMPARE(DealClasses().size(), size_t(134459));
        int64_t deals = 0;
        for (const DealClass& d : DealClasses())
            deals += d.Weight;
        QCOMPARE(deals, int64_t(AllHands));

        StrategyEngine engine;
        const GameReturn r = engine.AnalyseGame(true);
        QCOMPARE(r.Return, (Fraction{OptimalReturnNumerator, OptimalReturnDenominator}));
        // The chances of the nine outcomes add up to one and weigh up to the
        // return.
        __int128 chance = 0, pays = 0;
        const int64_t den = 2598960ll * 7669695;
        for (int c = 0; c < 9; ++c) {
            QVERIFY(den % r.Chance[c].Denominator == 0);
            const __int128 n = __int128(r.Chance[c].Numerator) * (den / r.Chance[c].Denominator);
            chance += n;
            pays += n * Multiplier[c];
        }
        QVERIFY(chance == den);
        QVERIFY(pays * r.Return.Denominator == __int128(r.Return.Numerator) * den);
    }

    void ChancesAreThoseOfThePlayedHolds() {
        // Each deal's outcome counts of the hold it plays, tied holds picked
        // deal by deal on the real cards.
        StrategyEngine engine;
        std::array<__int128, HandCategoryCount> counted{};
        for (const DealClass& d : DealClasses()) {
            const OutcomeCounts counts = engine.CountOutcomes(d.Cards);
            auto add = [&](unsigned h, int weight) {
                for (int c = 0; c < HandCategoryCount; ++c)
                    counted[c] += __int128(counts[h][c]) * (7669695 / DrawCount(h)) * weight;
            };
            const HoldValues v = engine.AnalyseHand(d.Cards);
            if (std::popcount(v.BestHolds) == 1) {
                add(unsigned(std::countr_zero(v.BestHolds)), d.Weight);
                continue;
            }
            for (const std::array<int16_t, 5>& deal : SuitChanges(d.Cards))
                add(PlayedHold(deal, engine.AnalyseHand(deal)), 1);
        }
        const GameReturn r = engine.AnalyseGame(true);
        const __int128 den = __int128(AllHands) * 7669695;
        for (int c = 0; c < HandCategoryCount; ++c)
            QVERIFY(__int128(r.Chance[c].Numerator) * den == counted[c] * r.Chance[c].Denominator);
    }

    void TiesAreFound() {
        // About one deal in ninety has two equally good holds (two ways to
        // the same draw): a comparison that is not exact misses some, or
        // finds ties that are not.
        StrategyEngine engine;
        int64_t tied = 0;
        for (const DealClass& d : DealClasses())
            if (std::popcount(engine.AnalyseHand(d.Cards).BestHolds) > 1) tied += d.Weight;
        QCOMPARE(tied, TiedDeals);
    }

    void ChangedPayTable() {
        // Pairs paying like two pair and nothing else changed: the return
        // rises, and an engine switched to the table agrees with a new one.
        PayTable pays = MachinePayTable();
        StrategyEngine engine;
        const Fraction machine = engine.AnalyseGame().Return;
        pays[HandNone] = 1;
        engine.SetPayTable(pays);
        const Fraction changed = engine.AnalyseGame().Return;
        QVERIFY(changed.Value() > machine.Value() + 0.1);
        QCOMPARE(StrategyEngine(pays).AnalyseGame().Return, changed);
        engine.SetPayTable(MachinePayTable());
        QCOMPARE(engine.AnalyseGame().Return, machine);
    }

    void CardNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("card");
        QTest::newRow("ace of hearts") << "Ah" << 1;
        QTest::newRow("upper case") << "AH" << 1;
        QTest::newRow("ten written 10") << "10d" << 23;
        QTest::newRow("king of spades") << "Ks" << 52;
        QTest::newRow("two of clubs") << "2c" << 28;
    }
    void CardNames() {
        QFETCH(QString, name);
        QFETCH(int, card);
        QCOMPARE(int(ParseCardName(name.toStdString())), card);
        QCOMPARE(ParseCardName(CardName(int16_t(card))), int16_t(card));
    }

    void CardNames_notACard_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("no such rank") << "1s";
        QTest::newRow("no such suit") << "Ax";
        QTest::newRow("too long") << "Ahh";
        QTest::newRow("empty") << "";
    }
    void CardNames_notACard() {
        QFETCH(QString, name);
        QCOMPARE(int(ParseCardName(name.toStdString())), 0);
    }
};

QTEST_APPLESS_MAIN(TestHolds)
#include "test_holds.moc"
