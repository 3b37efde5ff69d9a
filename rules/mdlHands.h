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

inline constexpr std::array<int16_t, 9> Multiplier = {0, 2, 3, 5, 7, 10, 40, 100, 500};
// The highest bet whose payouts all fit 16 bits (500 x 65 = 32,500).
inline constexpr int16_t MaxPayableBet = 65;

// Classifies five cards (only Suit, Face and Value are read).
int16_t EvaluateCards(const Card* five);
// Classifies Hand slots 0 to 4.
int16_t EvaluateHand();
// Payout(c) = Bet x Multiplier(c). A Bet outside 0..65 is clamped to that
// range first, so the payouts always fit 16 bits.
void UpdatePayouts();
