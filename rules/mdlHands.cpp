#include "rules/mdlHands.h"

#include "rules/Int16.h"
#include "rules/mdlGameState.h"

#include <algorithm>

int16_t EvaluateCards(const Card* five) {
    int suits[5] = {};
    int faces[14] = {};
    int lowFace = 13, highFace = 1, lowValue = 14, highValue = 1;
    for (int i = 0; i < 5; ++i) {
        const Card& c = five[i];
        if (c.Suit >= 1 && c.Suit <= 4) ++suits[c.Suit];
        if (c.Face >= 1 && c.Face <= 13) ++faces[c.Face];
        lowFace = std::min<int>(lowFace, c.Face);
        highFace = std::max<int>(highFace, c.Face);
        lowValue = std::min<int>(lowValue, c.Value);
        highValue = std::max<int>(highValue, c.Value);
    }
    const bool flush = suits[1] == 5 || suits[2] == 5 || suits[3] == 5 || suits[4] == 5;
    int pairs = 0, trips = 0, quads = 0;
    for (int f = 1; f <= 13; ++f) {
        pairs += faces[f] == 2;
        trips += faces[f] == 3;
        quads += faces[f] == 4;
    }
    const bool straight = pairs == 0 && trips == 0 && quads == 0 &&
                          (highFace - lowFace == 4 || highValue - lowValue == 4);
    if (straight && flush) {
        if (highFace == 13 || highValue == 14) return HandTopStraightFlush;
        return HandStraightFlush;
    }
    if (quads >= 1) return HandFourOfAKind;
    if (pairs >= 1 && trips >= 1) return HandFullHouse;
    if (flush) return HandFlush;
    if (straight) return HandStraight;
    if (trips >= 1) return HandThreeOfAKind;
    if (pairs == 2) return HandTwoPair;
    return HandNone;
}

int16_t EvaluateHand() { return EvaluateCards(Hand.data()); }

void UpdatePayouts() {
    const int16_t bet = std::clamp<int16_t>(Bet, 0, MaxPayableBet);
    Payout[0] = 0;
    for (int c = 1; c <= 8; ++c) Payout[c] = Mul16(bet, Multiplier[c]);
}
