/*
 * Looks up a dealt hand in a fixed, ordered list of hold descriptions and gives the hold the list
 * prefers. Each of the 32 holds is turned into its wording by HoldPattern, and that wording is
 * searched for among the lines, so a line works only while its text equals what HoldPattern
 * writes, character for character. The position in the list decides first, and the held ranks
 * decide between holds of one line. No hold is valued here: the pay table only selects whether
 * there is a list at all.
 */
#include "strategy/PlayerChart.h"

#include "strategy/StrategyChart.h"

#include "rules/mdlCards.h"

#include <algorithm>
#include <functional>

namespace strategy {

namespace {
// The machine's chart, as `quintalor-strategy chart search` finds it
// (BuildChart with its default search): 45 lines, 0.0061 points below the
// optimum. Kept here, since the search takes seconds.
const std::vector<std::string> MachineChart = {
    "top straight flush",
    "straight flush",
    "four of a kind",
    "4 to a top straight flush: K-Q-J-10",
    "4 to a straight flush: Q-J-10-9 or 5-4-3-2",
    "4 to a top straight flush, 1 way",
    "full house",
    "flush",
    "4 to a straight flush, 2 ways",
    "straight",
    "three of a kind",
    "4 to a straight flush, 1 way",
    "two pair",
    "3 to a straight flush: Q-J-10",
    "3 to a top straight flush: K-Q-J, K-Q-10 or K-J-10",
    "4 to a flush",
    "3 to a straight flush: J-10-9 or 5-4-3",
    "3 to a straight flush, 2 ways, 1 to the top",
    "a pair",
    "3 to a top straight flush, 1 way",
    "4 to an open straight",
    "3 to a straight flush, 3 ways",
    "3 to a straight flush, 2 ways",
    "3 to a straight flush, 1 way",
    "4 to an inside straight",
    "3 to a flush",
    "2 to a straight flush: J-10",
    "2 to a straight flush: Q-J or Q-10",
    "2 to a straight flush: 10-9 or 5-4",
    "2 to a top straight flush: K-Q, K-J or K-10",
    "2 to a straight flush: J-9, 5-3 or 4-3",
    "2 to a straight flush: 9-8, 8-7, 7-6 or 6-5",
    "2 to a straight flush: Q-9, 5-2, 4-2 or 3-2",
    "3 to a straight, 3 ways",
    "2 to a straight flush, 3 ways",
    "2 to a top straight flush, 1 way",
    "2 to a straight flush, 2 ways",
    "2 to a straight flush, 1 way",
    "a single 10, no other card of its suit",
    "a single 5 or 9, no other card of its suit",
    "a single 6, 7 or 8, no other card of its suit",
    "a single 5, 6, 7, 8, 9 or 10",
    "a single jack",
    "a single 4",
    "a single queen",
};

// Among holds of one line the chart keeps the highest cards.
std::array<int, 5> HighCards(const std::array<int16_t, 5>& cards, unsigned hold) {
    // Places without a held card stay 0, below every rank, so they sort last: a king and a 9 held
    // give 13, 9, 0, 0, 0.
    std::array<int, 5> v{};
    int n = 0;
    for (int i = 0; i < 5; ++i)
        if (hold >> i & 1) v[size_t(n++)] = DescribeCard(cards[size_t(i)]).Value;
    std::sort(v.begin(), v.end(), std::greater<>());
    return v;
}
} // namespace

const std::vector<std::string>& ChartLines(const PayTable& pays) {
    static const std::vector<std::string> none;
    // Both vectors are static, so the reference outlives the call.
    return pays == MachinePayTable() ? MachineChart : none;
}

ChartChoice ApplyChart(const std::array<int16_t, 5>& cards, const PayTable& pays) {
    const std::vector<std::string>& lines = ChartLines(pays);
    ChartChoice choice;
    std::array<int, 5> best{};
    // In mask order, so of equal cards the first stays.
    for (unsigned hold = 0; hold < 32; ++hold) {
        const auto at = std::find(lines.begin(), lines.end(), HoldPattern(cards, hold));
        // A hold whose wording has no line, such as the empty hold, is never chosen; with an empty
        // chart this skips all 32 and the result keeps Line at -1.
        if (at == lines.end()) continue;
        const int line = int(at - lines.begin());
        const std::array<int, 5> high = HighCards(cards, hold);
        // A smaller index wins whatever the cards. On an equal index the arrays compare from the
        // highest card down: with an 8 and a 6 both under the line for a single 6, 7 or 8, the 8
        // is kept.
        if (choice.Line < 0 || line < choice.Line || (line == choice.Line && high > best)) {
            choice = {line, *at, hold};
            best = high;
        }
    }
    return choice;
}

} // namespace strategy
