/*
 * Prints the reports of a command-line tool on the standard output: the pay table, one hand's
 * holds, the gamble, the timings and the strategy chart. A report builds its own StrategyEngine on
 * the machine's pay table, takes hold values, outcome counts or whole-game figures from it, and
 * formats them with the small text helpers at the top. Figures stay integers or exact fractions
 * until they are printed. Order matters in the benchmark, whose cold timing has to run before its
 * process has built an engine.
 */
#include "strategy/tool/Commands.h"

#include "strategy/GambleOdds.h"
#include "strategy/GambledGame.h"
#include "strategy/HoldRanking.h"
#include "strategy/PlayerChart.h"
#include "strategy/StrategyChart.h"

#include "rules/mdlHands.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <numeric>
#include <random>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace strategy::tool {

namespace {
// The processor time of this thread: on a busy machine the wall clock also
// counts the time other programs had the core.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock, duration>;
    // Counts only the calling thread, so time spent asleep or waiting is left out, and so is work
    // done by other threads. The values have no meaning as a date; use them only as differences
    // taken on one thread.
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        // The cast comes before the multiplication so the product is 64 bits wide whatever the
        // size of tv_sec. 2 s and 5 ns give 2000000005.
        return time_point(duration(int64_t(t.tv_sec) * 1000000000 + t.tv_nsec));
    }
};
double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Words broken into lines of at most `width` characters.
std::string Wrapped(const std::string& text, size_t width = 78) {
    // Fills lines greedily. A word longer than the width is not split but gets a line of its own.
    // The result always ends in a newline, and empty text gives just that newline.
    std::string out, line;
    size_t from = 0;
    while (from < text.size()) {
        size_t to = text.find(' ', from);
        if (to == std::string::npos) to = text.size();
        const std::string word = text.substr(from, to - from);
        // The 1 is the space that would join the word to the line. With width 10, "hold the" (8)
        // and "ace" (3) would need 12, so "ace" starts a new line.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        // Steps over the space. After the last word, to equals the size, so from passes the end
        // and the loop stops.
        from = to + 1;
    }
    return out + line + "\n";
}

// The held cards by name, or "nothing".
std::string Held(const std::array<int16_t, 5>& cards, unsigned hold) {
    // Bit p of the hold stands for cards[p], so hold 5 (binary 101) names the first and third
    // cards in table order. Hold 0 leaves the string empty, which becomes "nothing".
    std::string held;
    for (int p = 0; p < 5; ++p)
        if (hold >> p & 1) held += (held.empty() ? "" : " ") + CardName(cards[size_t(p)]);
    return held.empty() ? "nothing" : held;
}

// Takes a fraction of one, not a percentage: 0.5 with 4 decimals gives "50.0000 %".
std::string Percent(double fraction, int decimals = 9) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f %%", decimals, 100 * fraction);
    return text;
}
} // namespace

namespace {
// The chance of each category as it would be were every tied deal played
// with its tied hold worst (lowest) or best (highest) for that category.
struct ChanceRange {
    // Each category takes its own worst and best hold, independently of the others. The Lowest or
    // the Highest figures therefore need not describe one way of playing, nor add up to 1.
    std::array<double, HandCategoryCount> Lowest{}, Highest{};
    // Counts deals by class weight, not classes.
    int64_t TiedDeals = 0;
};
// Starts from the chances in r, which already play PlayedHold's choice, and adds only the
// corrections that tied deals make possible. r must therefore come from AnalyseGame(true); without
// the chances filled in, the corrections would be added to nothing.
ChanceRange TiedChanceRange(const StrategyEngine& engine, const GameReturn& r) {
    std::array<int64_t, HandCategoryCount> low{}, high{};
    ChanceRange range;
    for (const DealClass& d : DealClasses()) {
        const HoldValues v = engine.AnalyseHand(d.Cards);
        // With a single best hold, the lowest, highest and played counts are the same, so the
        // class would add zero to every category.
        if (std::popcount(v.BestHolds) < 2) continue;
        range.TiedDeals += d.Weight;
        // One count serves the whole class: changing the suits throughout a deal leaves each hold
        // mask with the same outcomes.
        const OutcomeCounts counts = engine.CountOutcomes(d.Cards);
        // The deals of the class by the hold each plays.
        std::array<int64_t, 32> played{};
        // PlayedHold decides on the actual cards, so deals of one class may play different tied
        // holds. Each deal is asked separately, and the entries of played add up to the class's
        // weight.
        for (const std::array<int16_t, 5>& deal : SuitChanges(d.Cards))
            ++played[PlayedHold(deal, engine.AnalyseHand(deal))];
        for (int c = 0; c < HandCategoryCount; ++c) {
            // Brings holds with different numbers of draws to one scale. ValueScale is a multiple
            // of every draw count, so the division is exact: holding four cards has 47 draws and a
            // factor of 163185, holding all five has one draw and a factor of 7669695.
            auto scaled = [&](unsigned h) { return counts[h][c] * (ValueScale / DrawCount(h)); };
            // At least two bits of BestHolds are set here, so both extremes are replaced before
            // they are multiplied by the weight. Left as they are, they would overflow.
            int64_t lo = INT64_MAX, hi = INT64_MIN, sum = 0;
            for (unsigned h = 0; h < 32; ++h)
                if (v.BestHolds >> h & 1) {
                    lo = std::min(lo, scaled(h));
                    hi = std::max(hi, scaled(h));
                    // Adds up what is really played, hold by hold, as the baseline from which the
                    // two corrections are measured.
                    sum += scaled(h) * played[h];
                }
            // Stores the difference from the played hold, so low is never above zero and high
            // never below it. For two tied holds with scaled counts 10 and 14, played on 4 and 8
            // of 12 deals, sum is 152; low changes by 120 - 152 = -32 and high by 168 - 152 = 16.
            low[c] += lo * d.Weight - sum;
            high[c] += hi * d.Weight - sum;
        }
    }
    // Dividing by ValueScale undoes the common scale and dividing by AllDeals turns the total into
    // a chance per deal. The sums stay integers until this point, so no rounding builds up over
    // the classes.
    const double all = double(ValueScale) * double(AllDeals);
    for (int c = 0; c < HandCategoryCount; ++c) {
        range.Lowest[c] = r.Chance[c].Value() + double(low[c]) / all;
        range.Highest[c] = r.Chance[c].Value() + double(high[c]) / all;
    }
    return range;
}
} // namespace

void PrintPayTable() {
    StrategyEngine engine;
    // The chances have to be asked for here: the table and TiedChanceRange both read them.
    const GameReturn r = engine.AnalyseGame(true);
    const ChanceRange range = TiedChanceRange(engine, r);
    const PayTable& pays = engine.Pays();
    std::printf("Pay table (per unit bet) and the optimal player's results:\n\n");
    std::printf("  %-16s %5s %14s %12s   %s\n", "hand", "pays", "chance", "share",
                "chance over the tied holds");
    auto rangeText = [&](int c) {
        return Percent(range.Lowest[c], 8) + " to " + Percent(range.Highest[c], 8);
    };
    for (const PayRow& row : PayRows) {
        const int c = row.category;
        // The share is the part of the whole return that the category brings in. A chance of 0.2
        // paying 2 contributes 0.4, which is 50 % of a return of 0.8. The casts to long long match
        // %lld, as int64_t may be a different type on some platforms.
        std::printf("  %-16s %5lld %14s %12s   %s\n", row.key, (long long)pays[c],
                    Percent(r.Chance[c].Value(), 8).c_str(),
                    Percent(r.Chance[c].Value() * double(pays[c]) / r.Return.Value(), 4).c_str(),
                    rangeText(c).c_str());
    }
    std::printf("  %-16s %5lld %14s %12s   %s\n\n", "no win", (long long)pays[0],
                Percent(r.Chance[0].Value(), 8).c_str(), "", rangeText(0).c_str());
    std::printf("Optimal return: %lld / %lld = %s\n", (long long)r.Return.Numerator,
                (long long)r.Return.Denominator, Percent(r.Return.Value()).c_str());
    std::printf("(exact, over all 2,598,960 deals.)\n");
    std::fputs(Wrapped("On " + std::to_string(range.TiedDeals) + " deals (" +
                       Percent(double(range.TiedDeals) / AllDeals, 3) +
                       ") two or more holds tie exactly; the chances are those of the hold "
                       "played " +
                       PlayedHoldRule +
                       ". Over the other tied holds the chances range as the last column shows; "
                       "the return is the same whichever is played.")
                   .c_str(),
               stdout);
}

// RankHolds gives the order of the rows, and each row's Mask then indexes both the values and the
// outcome counts. The cards must be five distinct numbers from 1 to 52, since nothing is checked
// here.
void PrintHand(const std::array<int16_t, 5>& cards) {
    StrategyEngine engine;
    const HoldValues v = engine.AnalyseHand(cards);
    const OutcomeCounts counts = engine.CountOutcomes(cards);
    const std::vector<RankedHold> order = RankHolds(cards, v);
    std::printf("Dealt:");
    for (int16_t c : cards)
        std::printf(" %s", CardName(c).c_str());
    std::printf("\n\n  %-3s %-14s %11s %8s", "", "hold", "value", "draws");
    static constexpr const char* shortNames[] = {"none", "2P", "3K", "St",   "Fl",
                                                 "FH",   "4K", "SF", "TopSF"};
    // The names are indexed by category, so they must stand in the order of HandCategory. The
    // assertion catches a wrong number of names, not a wrong order.
    static_assert(std::size(shortNames) == HandCategoryCount, "one short name per category");
    // Runs from the highest category down. The loop that prints the counts must go the same way,
    // or the figures would stand under the wrong headings.
    for (int c = HandCategoryCount - 1; c >= 0; --c)
        std::printf(" %7s", shortNames[c]);
    std::printf("\n");
    for (size_t i = 0; i < order.size(); ++i) {
        const unsigned h = order[i].Mask;
        std::string held;
        for (int p = 0; p < 5; ++p)
            held += (p ? " " : "") + (h >> p & 1 ? CardName(cards[p]) : std::string("--"));
        // Holds of equal value share a rank, marked "=" as the Advisor shows it.
        const bool shared = (i > 0 && order[i - 1].Rank == order[i].Rank) ||
                            (i + 1 < order.size() && order[i + 1].Rank == order[i].Rank);
        // Looking at the two neighbours is enough because holds of equal rank stand next to each
        // other in the order. Two rows of rank 1 both print "1=".
        const std::string rank = std::to_string(order[i].Rank) + (shared ? "=" : "");
        // The star comes from the exact BestHolds bits, not from the rounded value in the row, so
        // holds that merely look equal at six decimals are not all starred.
        std::printf("%s%3s %-14s %11.6f %8lld", (v.BestHolds >> h & 1) ? "*" : " ", rank.c_str(),
                    held.c_str(), v.Expected(h), (long long)DrawCount(h));
        for (int c = HandCategoryCount - 1; c >= 0; --c)
            std::printf(" %7lld", (long long)counts[h][c]);
        std::printf("\n");
    }
    std::printf("\nValue: the hold's expected return per unit bet, exactly the sum of the pays\n"
                "over its draws divided by the draws; holds of equal value share a rank\n"
                "(\"1=\"). * marks the best hold");
    // The text above stops at "best hold" without a full stop, and each branch finishes the
    // sentence: "." for one best hold, "s (they tie exactly)." for several.
    if (std::popcount(v.BestHolds) < 2) {
        std::printf(".\n");
        return;
    }
    std::printf("s (they tie exactly).\n");
    std::fputs(Wrapped("The game's figures play " + Held(cards, PlayedHold(cards, v)) + ": " +
                       PlayedHoldRule + ".")
                   .c_str(),
               stdout);
}

void PrintGamble() {
    StrategyEngine engine;
    const char* const modes[2] = {"HIGHER/LOWER", "RED/BLACK"};
    std::printf("The double-up gamble from a full deck, from the raise (the reference card\n"
                "still to come), with the best guess every time:\n\n");
    std::printf("  %-14s %-9s %-8s %24s %14s\n", "mode", "MaxRaise", "guesses", "chance all right",
                "win worth");
    // The loop number becomes a GambleMode, and g.Mode later indexes the same names, so the order
    // of modes must match the values of that enumeration.
    for (int mode = 0; mode < 2; ++mode)
        for (int k = 1; k <= 4; ++k) {
            const Fraction f = GambleWinChance(0, 0, GambleMode(mode), k);
            char exact[40];
            std::snprintf(exact, sizeof exact, "%lld/%lld", (long long)f.Numerator,
                          (long long)f.Denominator);
            // Each right guess doubles the win, so its worth is the chance of getting all k right
            // times 2 to the power k. A chance of 1/8 over three guesses would be worth exactly 1,
            // the win kept as it was; anything above 1 is a gain.
            std::printf("  %-14s %-9d %-8d %24s %14.9f\n", modes[mode], k + 1, k, exact,
                        f.Value() * (1 << k));
        }

    // One call plays the game under both guessing rules: Return holds the best run and
    // SecondRuleReturn the rule named here, which the last table compares.
    const GambledGames games = PlayGambledGame(engine, nullptr, GuessRule::NextCardFirst);
    std::printf("\nThe whole game with the gamble, exactly: the best hold of every deal, every\n"
                "draw of it, every win gambled to the limit from the deck actually left, each\n"
                "guess by the best run given every card seen since the deal (the five dealt,\n"
                "the replacements and the gamble's cards so far). Per unit bet:\n\n");
    std::printf("  %-12s %-8s %7s %12s %27s %8s %7s %12s\n", "mode", "MaxRaise", "guesses",
                "return", "return over the tied holds", "win", "std.", "gamble");
    std::printf("  %-12s %-8s %7s %12s %27s %8s %7s %12s\n", "", "", "", "", "", "survives", "dev.",
                "cards only");
    for (const GambledGame& g : games.Games) {
        // Guesses is normally one less than MaxRaise. The two are equal only where MaxRaise 1
        // still gives one guess, so that row reads "1 (as 2)" and the list of exact fractions
        // leaves it out as a repeat.
        const std::string raise =
            std::to_string(g.MaxRaise) + (g.Guesses == g.MaxRaise ? " (as 2)" : "");
        char range[64];
        std::snprintf(range, sizeof range, "%.6f to %.6f %%", 100 * g.LowestOverTies,
                      100 * g.HighestOverTies);
        std::printf("  %-12s %-8s %7d %12s %27s %8s %7.3f %12s\n", modes[g.Mode], raise.c_str(),
                    g.Guesses, Percent(g.Return.Value(), 6).c_str(), range,
                    Percent(g.Survival, 2).c_str(), g.Deviation,
                    Percent(g.GambleCardsOnlyReturn.Value(), 6).c_str());
    }
    std::printf("\nWithout the gamble: return %s, standard deviation %.4f; a hand wins\n"
                "%s of the time.\n",
                Percent(games.DrawReturn.Value(), 6).c_str(), games.DrawDeviation,
                Percent(games.WinChance, 4).c_str());
    std::printf("\nThe returns as exact fractions:\n\n");
    for (const GambledGame& g : games.Games)
        if (g.Guesses != g.MaxRaise)
            std::printf("  %-14s %d  %s\n", modes[g.Mode], g.MaxRaise,
                        FractionText(g.Return).c_str());
    std::printf("\nNext card first, as the Advisor advises: the return with every guess\n"
                "taken by the next card first, per unit bet:\n\n");
    std::printf("  %-14s %-8s %12s %12s  %s\n", "mode", "MaxRaise", "return", "gives up", "exact");
    // One flag per mode, cleared by the first game of two or more guesses whose returns differ.
    // The fractions are compared, not their decimals, so a tiny gap still counts. A mode whose
    // flag survives gets one sentence instead of rows.
    bool sameEverywhere[2] = {true, true};
    for (const GambledGame& g : games.Games)
        if (g.Guesses >= 2) sameEverywhere[g.Mode] &= g.SecondRuleReturn == g.Return;
    for (const GambledGame& g : games.Games) {
        if (g.Guesses < 2 || sameEverywhere[g.Mode]) continue;
        char gap[32];
        // The gap is a difference of two percentages, hence points: returns of 0.98 and 0.979 give
        // 0.100000 pp.
        std::snprintf(gap, sizeof gap, "%.6f pp",
                      100 * (g.Return.Value() - g.SecondRuleReturn.Value()));
        std::printf("  %-14s %-8d %12s %12s  %s\n", modes[g.Mode], g.MaxRaise,
                    Percent(g.SecondRuleReturn.Value(), 6).c_str(), gap,
                    FractionText(g.SecondRuleReturn).c_str());
    }
    for (int mode = 0; mode < 2; ++mode)
        if (sameEverywhere[mode])
            std::printf("  %-14s the same as the best run at every MaxRaise\n", modes[mode]);
    std::fputs(
        ("\n" + Wrapped("The best run takes, at every guess, the guess that wins every guess "
                        "left more often: the most a player who gambles to the limit can get, "
                        "and what the returns above assume. Next card first takes the guess "
                        "with more winning cards in the deck left, and the better run only "
                        "where the next card is even. With one guess the two agree."))
            .c_str(),
        stdout);
    std::fputs(("\n" + Wrapped(std::string("Tied holds: ") + PlayedHoldRule +
                               ". A tie is exact on the draw, not on the gamble: \"over the "
                               "tied holds\" is the return were every tied deal played with "
                               "its tied hold worst or best for that figure."))
                   .c_str(),
               stdout);
    std::printf(
        "\nMaxRaise 1 plays as 2: the table offers one guess either way. \"Win survives\":\n"
        "the chance that a win comes through every guess; \"std. dev.\": of a hand's pay.\n"
        "The best guess never wins less than half the time, so gambling to the limit is\n"
        "also the best stopping rule. \"Gamble cards only\" is the return of a player who\n"
        "guesses from the gamble's own cards alone, as if the deck were full at the\n"
        "raise: the draw's return times a win's worth from a full deck above; it is not\n"
        "exact for the game, where the hand's cards are gone from the deck.\n");
}

namespace {
// The first engine of a process builds every table, so a cold run is
// measured in a child process of its own; the fastest of a few counts, as
// other work on the machine only ever slows a run down.
double ColdGameMs() {
    // Must be called before this process builds an engine: a forked child inherits its parent's
    // memory, tables included, and would then time a warm run. If no run succeeds, the starting
    // value of 1e9 is returned.
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) break;
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            const Clock::time_point t0 = Clock::now();
            StrategyEngine engine;
            const Fraction f = engine.AnalyseGame().Return;
            double ms = Milliseconds(Clock::now() - t0);
            // A result without a valid denominator is sent as -1, which the parent's test for ms
            // >= 0 rejects.
            if (f.Denominator <= 0) ms = -1;
            const ssize_t n = write(pipeEnds[1], &ms, sizeof ms);
            // _exit skips the exit handlers and the flushing of stdio. With a plain exit, output
            // still buffered from the parent could be printed a second time by the child.
            _exit(n == sizeof ms ? 0 : 1);
        }
        // The parent has to close its own copy of the write end before reading. Otherwise a child
        // that died without writing would leave read waiting forever instead of returning 0.
        close(pipeEnds[1]);
        double ms = -1;
        // A failed fork gives -1 and skips both the read and the wait. A short read also leaves
        // best unchanged.
        if (child > 0 && read(pipeEnds[0], &ms, sizeof ms) == sizeof ms && ms >= 0)
            best = std::min(best, ms);
        close(pipeEnds[0]);
        // Reaps the child, so none is left as a zombie, and keeps the runs from overlapping.
        if (child > 0) waitpid(child, nullptr, 0);
    }
    return best;
}
} // namespace

void PrintBench() {
    // Has to stay ahead of the engine below, whose tables the children would otherwise inherit.
    const double cold = ColdGameMs();

    StrategyEngine engine;
    // Builds whatever the first analysis needs outside the timed loop, so the loop measures only a
    // change of pay table.
    engine.AnalyseGame();
    // Alternate between two tables, so every run is a real change.
    PayTable changed = MachinePayTable();
    changed[HandTopStraightFlush] = 800;
    double afterChange = 1e9;
    int64_t check = 0;
    for (int run = 0; run < 10; ++run) {
        const Clock::time_point t0 = Clock::now();
        // Run 0 takes the changed table because the engine starts on the machine's. The other way
        // round, the first run would set the table already in place.
        engine.SetPayTable(run % 2 ? MachinePayTable() : changed);
        check += engine.AnalyseGame().Return.Numerator;
        afterChange = std::min(afterChange, Milliseconds(Clock::now() - t0));
    }
    // Puts the machine's table back for the hand timings, whichever table the loop ended on.
    engine.SetPayTable(MachinePayTable());

    constexpr int Deals = 1000000;
    std::vector<std::array<int16_t, 5>> deals(Deals);
    // The fixed seed gives the same deals on every run of the tool, so timings can be compared
    // with one another.
    std::mt19937 rng(20261221);
    for (auto& d : deals) {
        std::array<int16_t, 52> deck;
        std::iota(deck.begin(), deck.end(), int16_t(1));
        for (int i = 0; i < 5; ++i) {
            // A shuffle stopped after five places: place i swaps with one of the 52 - i places
            // from i onwards, so no card can be drawn twice. The first card has 52 choices, the
            // fifth 48.
            std::swap(deck[i], deck[i + rng() % (52 - i)]);
            d[i] = deck[i];
        }
    }
    double hand = 1e9;
    HoldValues values;
    for (int pass = 0; pass < 5; ++pass) {
        const Clock::time_point t0 = Clock::now();
        for (const auto& d : deals) {
            engine.AnalyseHand(d, values);
            // Feeds each result into check, which is tested at the end, so the compiler cannot
            // drop the analysis as unused.
            check += values.BestHolds + values.PaySum[31];
        }
        // Turns milliseconds for the whole pass into microseconds per hand: 250 ms over 1,000,000
        // hands is 0.25. The fastest pass is kept.
        hand = std::min(hand, Milliseconds(Clock::now() - t0) * 1000.0 / Deals);
    }
    std::printf("hand: %.3f us\n", hand);
    std::printf("game cold: %.1f ms\n", cold);
    std::printf("game after pay change: %.1f ms\n", afterChange);
    // Keeps the work from being optimised away.
    if (check == 42) std::printf("\n");
}

namespace {
// Shared by the stored chart and the searched one. Lines and Share run in parallel, so Share needs
// an entry for every line.
void PrintChartLines(const Chart& c) {
    std::printf("Strategy chart: hold the first line the deal offers; among holds of one\n"
                "line, keep the highest cards (of equal cards, the leftmost). Cards are\n"
                "named high to low, and every card a line names is of the one suit.\n"
                "\"ways\": the straights the held cards can still make; \"to the top\": of\n"
                "them, the top straight flushes (ace to 5, 9 to king, 10 to ace).\n"
                "\"no other card of its suit\": none of the four cards thrown shares the\n"
                "single card's suit; one that does is a penalty card, a card the flush\n"
                "draw lacks. \"deals\": the share of deals the line decides.\n\n");
    std::printf("  %3s %-58s %10s\n", "", "hold", "deals");
    for (size_t i = 0; i < c.Lines.size(); ++i)
        std::printf("  %3zu %-58s %10s\n", i + 1, c.Lines[i].c_str(),
                    Percent(c.Share[i], 4).c_str());
    std::printf("\nReturn following the chart strictly: %s\n", Percent(c.Return.Value()).c_str());
    std::printf("Optimal return:                      %s\n", Percent(c.Optimum.Value()).c_str());
    std::printf("The chart gives up %.4f percentage points.\n",
                100 * (c.Optimum.Value() - c.Return.Value()));
}

} // namespace

void PrintChart() {
    StrategyEngine engine;
    // Plays the lines ChartLines already holds and does no searching, unlike PrintChartSearch,
    // which builds its chart with BuildChart.
    PrintChartLines(PlayChart(engine, ChartLines()));
    std::printf("\nThe order of the lines was found by an insertion search: each line moved in\n"
                "turn to the place where the chart gains most until no move gains, with %d\n"
                "restarts from the best order with a few lines thrown anywhere (every fourth\n"
                "from a shuffle); about 12 seconds ('quintalor-strategy chart search').\n",
                ChartSearch{}.Restarts);
}

void PrintChartSearch() {
    StrategyEngine engine;
    // Only the search lies between the two clock readings; printing comes after. The figure is
    // processor time of this thread, not time on the wall.
    const Clock::time_point t0 = Clock::now();
    const Chart c = BuildChart(engine);
    const double seconds = Milliseconds(Clock::now() - t0) / 1000;
    PrintChartLines(c);
    std::printf("\nFound by an insertion search with %d restarts in %.1f s.\n",
                ChartSearch{}.Restarts, seconds);
}

void PrintChartHand(const std::array<int16_t, 5>& cards) {
    StrategyEngine engine;
    const HoldValues v = engine.AnalyseHand(cards);
    const ChartChoice choice = ApplyChart(cards);
    // When holds tie, this picks the one to name; its expected value is the same as that of any
    // other best hold.
    const unsigned best = PlayedHold(cards, v);
    std::printf("Dealt:");
    for (int16_t c : cards)
        std::printf(" %s", CardName(c).c_str());
    // Line counts from 0, while the printed chart numbers its lines from 1.
    std::printf("\n\nline %d: %s\n", choice.Line + 1, choice.Text.c_str());
    std::printf("hold: %-16s %11.6f\n", Held(cards, choice.Hold).c_str(), v.Expected(choice.Hold));
    std::printf("best: %-16s %11.6f\n", Held(cards, best).c_str(), v.Expected(best));
    // Tests the chart's hold against every best hold, not just the one named above. If holds 3 and
    // 5 tie, the chart picks 3 and the line above names 5, the chart still keeps a best hold. The
    // first format has no conversion, so the extra argument is evaluated and ignored, as printf
    // allows.
    std::printf((v.BestHolds >> choice.Hold & 1) ? "\nThe chart keeps a best hold.\n"
                                                 : "\nThe chart gives up %.6f here.\n",
                v.Expected(best) - v.Expected(choice.Hold));
}

} // namespace strategy::tool
