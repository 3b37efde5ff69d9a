#pragma once
// Hand categories, their multipliers and the payouts for the current bet.

#include "rules/mdlCards.h"

#include <array>
#include <cstdint>

enum HandCategory : int16_t {
    HandNone = 0,
    HandTwoPair = 1,
    HandThreeOfAKind = 2,
    HandStraight = 3,
    HandFlush = 4,
    HandFullHouse = 5,
    HandFourOfAKind = 6,
    HandStraightFlush = 7,
    HandTopStraightFlush = 8,
};

// The pay table, top to bottom as the table shows it: one row per paying
// category, with its SCORE TABLE key and its multiplier. A new pay row is a
// row here (plus its category above, its evaluation and its texts).
struct PayRow {
    HandCategory category;
    const char* key;
    int16_t multiplier;
};
inline constexpr std::array<PayRow, 8> PayRows = {{
    {HandTopStraightFlush, "Quintalor", 500},
    {HandStraightFlush, "Straight Flush", 100},
    {HandFourOfAKind, "Four of a Kind", 40},
    {HandFullHouse, "Full House", 10},
    {HandFlush, "Flush", 7},
    {HandStraight, "Straight", 5},
    {HandThreeOfAKind, "Three of a Kind", 3},
    {HandTwoPair, "Two Pair", 2},
}};
inline constexpr int PayRowCount = static_cast<int>(PayRows.size());
// HandNone, which pays nothing, and one category per row.
inline constexpr int HandCategoryCount = PayRowCount + 1;

// The row that shows category c; -1 for HandNone.
constexpr int PayRowOf(int c) {
    for (int r = 0; r < PayRowCount; ++r)
        if (PayRows[r].category == c) return r;
    return -1;
}

// Multiplier(c) by category, 0 for HandNone.
inline constexpr std::array<int16_t, HandCategoryCount> Multiplier = [] {
    std::array<int16_t, HandCategoryCount> m{};
    for (const PayRow& row : PayRows)
        m[row.category] = row.multiplier;
    return m;
}();

// The SCORE TABLE key of category c (empty for HandNone).
constexpr const char* CategoryKey(int c) {
    const int r = PayRowOf(c);
    return r < 0 ? "" : PayRows[r].key;
}

static_assert(
    [] {
        for (int c = 1; c < HandCategoryCount; ++c)
            if (PayRowOf(c) < 0) return false;
        return PayRowOf(HandNone) < 0;
    }(),
    "every paying category has exactly one row");

// The highest bet whose payouts all fit 16 bits (500 x 65 = 32,500).
inline constexpr int16_t MaxPayableBet = [] {
    int16_t top = 0;
    for (const PayRow& row : PayRows)
        top = row.multiplier > top ? row.multiplier : top;
    return static_cast<int16_t>(INT16_MAX / top);
}();

// Classifies five cards (only Suit, Face and Value are read).
int16_t EvaluateCards(const Card* five);
// Classifies Hand slots 0 to 4.
int16_t EvaluateHand();
// Payout(c) = Bet x Multiplier(c). A Bet outside 0..65 is clamped to that
// range first, so the payouts always fit 16 bits.
void UpdatePayouts();
