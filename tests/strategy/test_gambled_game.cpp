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
#include <chrono>
#include <cmath>
#include <map>
#include <set>
#include <thread>

using namespace strategy;

namespace {
struct Played {
    double Return = 0, Survival = 0, Deviation = 0, DrawReturn = 0;
};

// The chance of winning `guesses` guesses in a row from the raise, every
// guess as the Advisor advises: the one with more winning cards next, and on
// an even next card the one of the better run, from the gamble odds of the
// cards seen. The cards of one rank (HIGHER/LOWER) or one colour (RED/BLACK)
// give the same chances, so one of them is followed for all; on even runs
// too, the better of the two.
class NextCardFirstChance {
  public:
    explicit NextCardFirstChance(GambleMode mode) : m_mode(mode) {}

    long double FromRaise(CardSet seen, int guesses) {
        m_known.clear();
        return Over(seen, 0, GuessHighOrRed, guesses);
    }

  private:
    int Kind(int16_t card) const {
        const Card c = DescribeCard(card);
        return m_mode == GambleRedBlack ? int(c.Color == ColorRed) : c.Value;
    }
    bool Wins(GambleGuess guess, int16_t shown, int16_t next) const {
        if (m_mode == GambleRedBlack)
            return (DescribeCard(next).Color == ColorRed) == (guess == GuessHighOrRed);
        return HigherLowerGuessWins(guess, DescribeCard(shown).Value, DescribeCard(next).Value);
    }
    // The cards left (the ones guess wins on, or all with no card shown),
    // each shown next, then guesses - 1 more guesses: the chance over all.
    long double Over(CardSet seen, int16_t shown, GambleGuess guess, int guesses) {
        std::map<int, std::pair<long double, int>> byKind;
        int left = 0;
        for (int16_t n = 1; n <= 52; ++n) {
            if (seen >> (n - 1) & 1) continue;
            ++left;
            if (shown && !Wins(guess, shown, n)) continue;
            auto [at, added] = byKind.try_emplace(Kind(n), 0.0L, 0);
            if (added) at->second.first = After(seen | CardSet{1} << (n - 1), n, guesses);
            ++at->second.second;
        }
        long double sum = 0;
        for (const auto& [kind, value] : byKind)
            sum += value.first * value.second;
        return sum / left;
    }
    long double After(CardSet seen, int16_t shown, int guesses) {
        if (guesses == 0) return 1;
        const auto key = std::make_pair(seen, shown);
        if (const auto at = m_known.find(key); at != m_known.end()) return at->second;
        const Fraction high = NextGuessChance(seen, shown, m_mode, GuessHighOrRed);
        const Fraction low = NextGuessChance(seen, shown, m_mode, GuessLowOrBlack);
        long double value;
        if (high != low) {
            value = Over(seen, shown, high > low ? GuessHighOrRed : GuessLowOrBlack, guesses - 1);
        } else {
            const Fraction runHigh = GuessWinChance(seen, shown, m_mode, GuessHighOrRed, guesses);
            const Fraction runLow = GuessWinChance(seen, shown, m_mode, GuessLowOrBlack, guesses);
            if (runHigh != runLow)
                value = Over(seen, shown, runHigh > runLow ? GuessHighOrRed : GuessLowOrBlack,
                             guesses - 1);
            else
                value = std::max(Over(seen, shown, GuessHighOrRed, guesses - 1),
                                 Over(seen, shown, GuessLowOrBlack, guesses - 1));
        }
        return m_known[key] = value;
    }

    GambleMode m_mode;
    std::map<std::pair<CardSet, int16_t>, long double> m_known;
};

// One deal's sums over every draw of one hold, each win gambled from the
// deck left: per draw, the pay gambled, its square, the pay drawn, the wins
// and the chance a win survives.
struct DealSums {
    long double Pay = 0, Pay2 = 0, Draw = 0, Wins = 0, Survived = 0;
};
DealSums DealByDraw(const StrategyEngine& engine, const std::array<int16_t, 5>& cards,
                    unsigned hold, GambleMode mode, int guesses,
                    GuessRule rule = GuessRule::BestRun) {
    NextCardFirstChance nextCardFirst(mode);
    const CardSet dealt = MakeCardSet({cards.begin(), cards.end()});
    std::vector<int16_t> rest;
    for (int16_t n = 1; n <= 52; ++n)
        if (!(dealt >> (n - 1) & 1)) rest.push_back(n);
    const int drawn = 5 - std::popcount(hold);
    DealSums sums;
    int64_t draws = 0;
    std::vector<int> pick(static_cast<size_t>(drawn), 0);
    auto walk = [&](auto&& self, int from, int j) -> void {
        if (j == drawn) {
            ++draws;
            Card five[5];
            int k = 0;
            CardSet seen = dealt;
            for (int i = 0; i < 5; ++i)
                if (hold >> i & 1) five[k++] = DescribeCard(cards[i]);
            for (int i : pick) {
                five[k++] = DescribeCard(rest[size_t(i)]);
                seen |= CardSet{1} << (rest[size_t(i)] - 1);
            }
            const long double p = engine.Pays()[size_t(EvaluateCards(five))];
            if (!p) return;
            const long double chance = rule == GuessRule::BestRun
                                           ? GambleWinChance(seen, 0, mode, guesses).Value()
                                           : nextCardFirst.FromRaise(seen, guesses);
            const long double doubled = std::ldexp(1.0L, guesses);
            sums.Draw += p;
            sums.Pay += p * doubled * chance;
            sums.Pay2 += p * p * doubled * doubled * chance;
            sums.Wins += 1;
            sums.Survived += chance;
            return;
        }
        for (int i = from; i < int(rest.size()); ++i) {
            pick[size_t(j)] = i;
            self(self, i + 1, j + 1);
        }
    };
    walk(walk, 0, 0);
    for (long double* s : {&sums.Pay, &sums.Pay2, &sums.Draw, &sums.Wins, &sums.Survived})
        *s /= draws;
    return sums;
}

// A pick among tied holds by colour, which differs between the deals of one
// class: the tied hold with the most red cards, then the lowest mask.
unsigned MostRed(const std::array<int16_t, 5>& cards, const HoldValues& values) {
    unsigned pick = 32;
    int most = -1;
    for (unsigned h = 0; h < 32; ++h) {
        if (!(values.BestHolds >> h & 1)) continue;
        int red = 0;
        for (int p = 0; p < 5; ++p)
            red += (h >> p & 1) && DescribeCard(cards[size_t(p)]).Color == ColorRed;
        if (red > most) most = red, pick = h;
    }
    return pick;
}

// Every draw of the hold the deal plays, one by one, each win gambled from the
// deck left.
Played DrawByDraw(const StrategyEngine& engine, const std::vector<DealClass>& deals,
                  GambleMode mode, int guesses, TiedHoldChoice choice = PlayedHold,
                  GuessRule rule = GuessRule::BestRun) {
    DealSums all;
    long double weights = 0;
    for (const DealClass& d : deals) {
        const DealSums one = DealByDraw(
            engine, d.Cards, choice(d.Cards, engine.AnalyseHand(d.Cards)), mode, guesses, rule);
        all.Pay += d.Weight * one.Pay;
        all.Pay2 += d.Weight * one.Pay2;
        all.Draw += d.Weight * one.Draw;
        all.Wins += d.Weight * one.Wins;
        all.Survived += d.Weight * one.Survived;
        weights += d.Weight;
    }
    const long double mean = all.Pay / weights;
    return {double(mean), double(all.Survived / all.Wins),
            double(std::sqrt(all.Pay2 / weights - mean * mean)), double(all.Draw / weights)};
}

// The deals a deal stands for, each standing for itself.
std::vector<DealClass> Deals(const std::array<int16_t, 5>& cards) {
    std::vector<DealClass> deals;
    for (const std::array<int16_t, 5>& d : SuitChanges(cards))
        deals.push_back({d, 1});
    return deals;
}

// Each deal as a class standing for the deals its suits changed give, and
// every one of those deals standing for itself.
struct DealSet {
    std::vector<DealClass> classes, every;
};
DealSet ClassesOf(const QStringList& deals) {
    DealSet set;
    for (const QString& deal : deals) {
        const std::vector<DealClass> changed = Deals(ParseHand(deal));
        set.classes.push_back({ParseHand(deal), int32_t(changed.size())});
        set.every.insert(set.every.end(), changed.begin(), changed.end());
    }
    return set;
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
        const auto [classes, every] = ClassesOf(deals);
        for (const DealClass& d : classes)
            QCOMPARE(std::popcount(engine.AnalyseHand(d.Cards).BestHolds), 1);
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

    // Every guess by the next card first, as the Advisor advises, against the
    // same rule played guess by guess on every draw. In HIGHER/LOWER it gives
    // up some of the best run on some deals; in RED/BLACK the colour with
    // more cards left is also the best run.
    void NextCardFirstAgainstDrawByDraw_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("maxRaise");
        QTest::addColumn<QStringList>("deals");
        QTest::addColumn<bool>("givesUp");
        const QStringList held = {"9h Th Jh Qh 2c", "Ah Ad As 4c 9d", "2c 8c Kc 5d 6d"};
        // Pat hands and one card drawn: four guesses guess by guess are slow.
        const QStringList pat = {"5c 6d 7h 8s 9c", "7c 7d 7h Ks Kd", "Th Jh Qh Kh 2c"};
        QTest::newRow("HIGHER/LOWER, two guesses") << int(GambleHigherLower) << 3 << held << true;
        QTest::newRow("HIGHER/LOWER, three guesses") << int(GambleHigherLower) << 4 << pat << true;
        QTest::newRow("HIGHER/LOWER, four guesses") << int(GambleHigherLower) << 5 << pat << true;
        QTest::newRow("RED/BLACK, four guesses") << int(GambleRedBlack) << 5 << held + pat << false;
    }
    void NextCardFirstAgainstDrawByDraw() {
        QFETCH(int, mode);
        QFETCH(int, maxRaise);
        QFETCH(QStringList, deals);
        QFETCH(bool, givesUp);
        StrategyEngine engine;
        const auto [classes, every] = ClassesOf(deals);
        for (const DealClass& d : classes)
            QCOMPARE(std::popcount(engine.AnalyseHand(d.Cards).BestHolds), 1);
        const GambledGames fast =
            PlayGambledGame(engine, classes, PlayedHold, nullptr, GuessRule::NextCardFirst);
        QVERIFY(fast.SecondRule == GuessRule::NextCardFirst);
        const GambledGame& g = fast.Of(GambleMode(mode), maxRaise);
        const Played slow =
            DrawByDraw(engine, mode == GambleRedBlack ? every : classes, GambleMode(mode),
                       g.Guesses, PlayedHold, GuessRule::NextCardFirst);
        CompareClose(g.SecondRuleReturn.Value(), slow.Return);
        QCOMPARE(g.SecondRuleReturn.Value() < g.Return.Value(), givesUp);
        if (!givesUp) QCOMPARE(g.SecondRuleReturn, g.Return);
        // Asked for no second rule, the pass gives the best run again.
        const GambledGame best = PlayGambledGame(engine, classes).Of(GambleMode(mode), maxRaise);
        QCOMPARE(best.SecondRuleReturn, g.Return);
    }

    // Deals whose best holds tie exactly: three to the royal flush beside
    // four to the flush, four of a kind with or without its kicker, and two
    // single low cards. Which is held changes the cards seen before the
    // gamble, and the pick is made deal by deal on the real cards: by ranks
    // (the game's rule), or by colour, when the deals of one class keep holds
    // in different places.
    void TiedDealsAgainstDrawByDraw_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("maxRaise");
        QTest::addColumn<bool>("byColour");
        QTest::addColumn<QStringList>("deals");
        const QStringList held = {"Ah Kd Qd Jd 8d", "Kh Qh Jh 9d 2h", "Ah Ad Ac As Kh"};
        const QStringList all = held + QStringList{"Ah Kd 9c 7h 5s"};
        QTest::newRow("RED/BLACK, four guesses") << int(GambleRedBlack) << 5 << false << all;
        QTest::newRow("RED/BLACK, one guess, by colour") << int(GambleRedBlack) << 2 << true << all;
        QTest::newRow("HIGHER/LOWER, one guess") << int(GambleHigherLower) << 2 << false << all;
        QTest::newRow("HIGHER/LOWER, four guesses") << int(GambleHigherLower) << 5 << false << held;
    }
    void TiedDealsAgainstDrawByDraw() {
        QFETCH(int, mode);
        QFETCH(int, maxRaise);
        QFETCH(bool, byColour);
        QFETCH(QStringList, deals);
        const TiedHoldChoice choice = byColour ? MostRed : PlayedHold;
        StrategyEngine engine;
        const auto [classes, every] = ClassesOf(deals);
        for (const DealClass& d : classes)
            QVERIFY(std::popcount(engine.AnalyseHand(d.Cards).BestHolds) > 1);
        // A copy: the games the pass gives go at the end of the statement.
        const GambledGame g =
            PlayGambledGame(engine, classes, choice).Of(GambleMode(mode), maxRaise);
        // HIGHER/LOWER reads ranks alone: one deal of each class stands for
        // all, when the pick among the tied holds does not hang on the suits.
        const std::vector<DealClass>& slowDeals =
            mode == GambleRedBlack || byColour ? every : classes;
        const Played slow = DrawByDraw(engine, slowDeals, GambleMode(mode), g.Guesses, choice);
        CompareClose(g.Return.Value(), slow.Return);
        CompareClose(g.Survival, slow.Survival);
        CompareClose(g.Deviation, slow.Deviation);

        // Over the tied holds: each deal with its worst and its best.
        long double lowest = 0, highest = 0;
        for (const DealClass& d : slowDeals) {
            const HoldValues v = engine.AnalyseHand(d.Cards);
            long double lo = INFINITY, hi = -INFINITY;
            for (unsigned h = 0; h < 32; ++h)
                if (v.BestHolds >> h & 1) {
                    const long double pay =
                        DealByDraw(engine, d.Cards, h, GambleMode(mode), g.Guesses).Pay;
                    lo = std::min(lo, pay);
                    hi = std::max(hi, pay);
                }
            lowest += d.Weight * lo / every.size();
            highest += d.Weight * hi / every.size();
        }
        QVERIFY(highest > lowest);
        CompareClose(g.LowestOverTies, double(lowest));
        CompareClose(g.HighestOverTies, double(highest));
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

    // A pass told to stop, before it begins or while it runs over the whole
    // game, ends with no games rather than with figures of part of the deals.
    void AStoppedPassGivesNoGames() {
        StrategyEngine engine;
        std::atomic<bool> stop{true};
        QVERIFY(PlayGambledGame(engine, &stop).Games.empty());
        stop = false;
        QVERIFY(!PlayGambledGame(engine, {{ParseHand("7c 7d Kh Qs 2c"), 1}}, PlayedHold, &stop)
                     .Games.empty());
        GambledGames whole;
        std::thread pass([&] { whole = PlayGambledGame(engine, &stop); });
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        stop = true;
        pass.join();
        QVERIFY(whole.Games.empty());
    }
};

QTEST_APPLESS_MAIN(TestGambledGame)
#include "test_gambled_game.moc"
