// The game played with the gamble, against the same deals played draw by
// draw: every final hand from the game's own evaluation, every gambled win
// from the gamble odds of the cards actually seen.

#include "strategy/GambleOdds.h"
#include "strategy/GambledGame.h"
#include "strategy/HoldRanking.h"
#include "tests/support/CardNames.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <bit>
#include <cmath>
#include <set>

using namespace strategy;

namespace {
struct Played {
    double Return = 0, Survival = 0, Deviation = 0, DrawReturn = 0;
};

// Every draw of the best hold, one by one, each win gambled from the deck left.
Played DrawByDraw(const StrategyEngine& engine, const std::vector<DealClass>& deals,
                  GambleMode mode, int guesses) {
    long double pay = 0, pay2 = 0, drawPay = 0, wins = 0, survived = 0, weights = 0;
    for (const DealClass& d : deals) {
        const HoldValues v = engine.AnalyseHand(d.Cards);
        const unsigned hold = RankHolds(v).front().Mask;
        const CardSet dealt = MakeCardSet({d.Cards.begin(), d.Cards.end()});
        std::vector<int16_t> rest;
        for (int16_t n = 1; n <= 52; ++n)
            if (!(dealt >> (n - 1) & 1)) rest.push_back(n);
        const int drawn = 5 - std::popcount(hold);
        long double dealPay = 0, dealPay2 = 0, dealDraw = 0, dealWins = 0, dealSurvived = 0;
        int64_t draws = 0;
        std::vector<int> pick(static_cast<size_t>(drawn), 0);
        auto walk = [&](auto&& self, int from, int j) -> void {
            if (j == drawn) {
                ++draws;
                Card five[5];
                int k = 0;
                CardSet seen = dealt;
                for (int i = 0; i < 5; ++i)
                    if (hold >> i & 1) five[k++] = DescribeCard(d.Cards[i]);
                for (int i : pick) {
                    five[k++] = DescribeCard(rest[size_t(i)]);
                    seen |= CardSet{1} << (rest[size_t(i)] - 1);
                }
                const long double p = engine.Pays()[size_t(EvaluateCards(five))];
                if (!p) return;
                const long double chance = GambleWinChance(seen, 0, mode, guesses).Value();
                const long double doubled = std::ldexp(1.0L, guesses);
                dealDraw += p;
                dealPay += p * doubled * chance;
                dealPay2 += p * p * doubled * doubled * chance;
                dealWins += 1;
                dealSurvived += chance;
                return;
            }
            for (int i = from; i < int(rest.size()); ++i) {
                pick[size_t(j)] = i;
                self(self, i + 1, j + 1);
            }
        };
        walk(walk, 0, 0);
        pay += d.Weight * dealPay / draws;
        pay2 += d.Weight * dealPay2 / draws;
        drawPay += d.Weight * dealDraw / draws;
        wins += d.Weight * dealWins / draws;
        survived += d.Weight * dealSurvived / draws;
        weights += d.Weight;
    }
    const long double mean = pay / weights;
    return {double(mean), double(survived / wins), double(std::sqrt(pay2 / weights - mean * mean)),
            double(drawPay / weights)};
}

// The deals a deal stands for: the same ranks in the same places, the suits
// changed every way.
std::vector<DealClass> SuitChanges(const std::array<int16_t, 5>& cards) {
    std::array<int, 4> suit = {1, 2, 3, 4};
    std::vector<DealClass> deals;
    std::set<CardSet> seen;
    do {
        DealClass d{cards, 1};
        for (int16_t& c : d.Cards) {
            const Card card = DescribeCard(c);
            c = CardNumber(suit[size_t(card.Suit - 1)], card.Face);
        }
        if (seen.insert(MakeCardSet({d.Cards.begin(), d.Cards.end()})).second) deals.push_back(d);
    } while (std::next_permutation(suit.begin(), suit.end()));
    return deals;
}

void CompareClose(double fast, double slow) {
    QVERIFY2(std::abs(fast - slow) <= 1e-12 * std::max(1.0, std::abs(slow)),
             qPrintable(QString("%1 vs %2").arg(fast, 0, 'g', 17).arg(slow, 0, 'g', 17)));
}
} // namespace

class TestGambledGame : public QObject {
    Q_OBJECT

  private slots:
    // Deals of every hold size, flush and straight draws among them, each
    // standing for the deals its suits changed give. Each best hold is the
    // only best one, so the figures do not hang on the order of tied holds.
    // RED/BLACK is played on every one of those deals: a change of suits may
    // change a card's colour.
    void AgainstDrawByDraw_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("maxRaise");
        QTest::addColumn<QStringList>("deals");
        const QStringList mixed = {"Ah Kh Qh Jh Th", "9h Th Jh Qh 2c", "5h 6h 7h 8h 9c",
                                   "7c 7d Kh Qs 2c", "2c 8c Kc 5d 6d", "Qs Jd 8h 4c 3c"};
        QTest::newRow("RED/BLACK, four guesses") << int(GambleRedBlack) << 5 << mixed;
        QTest::newRow("RED/BLACK, one guess") << int(GambleRedBlack) << 2 << mixed;
        QTest::newRow("HIGHER/LOWER, one guess")
            << int(GambleHigherLower) << 2 << mixed + QStringList{"Ts 7d 4c 3h 2s"};
        // Four guesses of HIGHER/LOWER card by card are slow: held cards only.
        QTest::newRow("HIGHER/LOWER, four guesses")
            << int(GambleHigherLower) << 5
            << QStringList{"9h Th Jh Qh 2c", "Ah Ad As 4c 9d", "2c 8c Kc 5d 6d"};
    }
    void AgainstDrawByDraw() {
        QFETCH(int, mode);
        QFETCH(int, maxRaise);
        QFETCH(QStringList, deals);
        StrategyEngine engine;
        std::vector<DealClass> classes, every;
        for (const QString& deal : deals) {
            const std::vector<DealClass> changed = SuitChanges(ParseHand(deal));
            classes.push_back({ParseHand(deal), int32_t(changed.size())});
            every.insert(every.end(), changed.begin(), changed.end());
            QCOMPARE(std::popcount(engine.AnalyseHand(classes.back().Cards).BestHolds), 1);
        }
        const GambledGames fast = PlayGambledGame(engine, classes);
        const GambledGame& g = fast.Of(GambleMode(mode), maxRaise);
        QCOMPARE(g.Guesses, maxRaise - 1);
        // HIGHER/LOWER reads ranks alone, the same on every change of suits.
        const Played slow = DrawByDraw(engine, mode == GambleRedBlack ? every : classes,
                                       GambleMode(mode), g.Guesses);
        CompareClose(fast.DrawReturn.Value(), slow.DrawReturn);
        CompareClose(g.Return.Value(), slow.Return);
        CompareClose(g.Survival, slow.Survival);
        CompareClose(g.Deviation, slow.Deviation);
    }

    // The table's rule of steps: a MaxRaise of 1 still gives the one guess of 2.
    void GuessesFollowTheTable() {
        QCOMPARE(GuessesPerWin(1), 1);
        QCOMPARE(GuessesPerWin(2), 1);
        QCOMPARE(GuessesPerWin(3), 2);
        QCOMPARE(GuessesPerWin(5), 4);
        StrategyEngine engine;
        const GambledGames g = PlayGambledGame(engine, {{ParseHand("7c 7d Kh Qs 2c"), 1}});
        QCOMPARE(g.Of(GambleRedBlack, 1).Return, g.Of(GambleRedBlack, 2).Return);
    }
};

QTEST_APPLESS_MAIN(TestGambledGame)
#include "test_gambled_game.moc"
