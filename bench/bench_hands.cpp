// Classifies every one of the 2,598,960 five-card hands with EvaluateCards
// and prints the speed and the count per category.
//
//   bench_hands [passes]   (default 20 passes over all hands)

#include "rules/mdlHands.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
constexpr int AllHands = 2598960;

// The indices rise strictly from a to e, so each set of five cards comes up once, in one order: 52
// * 51 * 50 * 49 * 48 / 120 = 2,598,960. Cards are described once here, outside the timed passes.
// Entry 0 of the array stays unused, as card numbers start at 1.
std::vector<std::array<Card, 5>> EnumerateHands() {
    std::array<Card, 53> cards;
    for (int n = 1; n <= 52; ++n)
        cards[n] = DescribeCard(n);
    std::vector<std::array<Card, 5>> hands;
    hands.reserve(AllHands);
    for (int a = 1; a <= 48; ++a)
        for (int b = a + 1; b <= 49; ++b)
            for (int c = b + 1; c <= 50; ++c)
                for (int d = c + 1; d <= 51; ++d)
                    for (int e = d + 1; e <= 52; ++e)
                        hands.push_back({cards[a], cards[b], cards[c], cards[d], cards[e]});
    return hands;
}

// Indexed by the result of EvaluateCards, so the order must match its numbers, 0 to 8. One pair
// has no entry.
const char* const CategoryNames[9] = {"none",           "two pair",       "three of a kind",
                                      "straight",       "flush",          "full house",
                                      "four of a kind", "straight flush", "top straight flush"};
} // namespace

int main(int argc, char** argv) {
    // An argument that is no number reads as 0 and is raised to 1, so best is set by at least one
    // pass.
    const int passes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::vector<std::array<Card, 5>> hands = EnumerateHands();

    std::array<long long, 9> counts{};
    double best = 0; // the fastest pass, in seconds
    for (int pass = 0; pass < passes; ++pass) {
        std::array<long long, 9> passCounts{};
        const auto start = std::chrono::steady_clock::now();
        for (const auto& hand : hands)
            ++passCounts[EvaluateCards(hand.data())];
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (pass == 0 || took.count() < best) best = took.count();
        // Replaced, not added up: the printed counts are those of a single pass, however many are
        // run.
        counts = passCounts;
    }

    std::printf("hands per pass      %d\n", static_cast<int>(hands.size()));
    std::printf("passes              %d\n", passes);
    std::printf("best pass           %.3f ms\n", best * 1e3);
    // A best pass of 0.01 s gives 2,598,960 / 0.01 / 1e6, about 259.9 million.
    std::printf("hands per second    %.1f million\n", hands.size() / best / 1e6);
    for (int c = 8; c >= 0; --c)
        std::printf("%d %-18s %8lld\n", c, CategoryNames[c], counts[c]);
    return 0;
}
