#include "rules/mdlHands.h"

#include "rules/Int16.h"
#include "rules/mdlGameState.h"

#include <algorithm>
#include <bit>

namespace {
constexpr unsigned FaceBit(int face) {
    return 1u << face;
}
constexpr unsigned AceHighStraight =
    FaceBit(1) | FaceBit(10) | FaceBit(11) | FaceBit(12) | FaceBit(13);
// Bit 0 of each four-bit count: a count of 3 is the only one (of at most 5
// cards) with its two low bits set; a count of 4 the only one with bit 2.
constexpr uint64_t LowBitOfEachCount = 0x1111111111111111ull;
constexpr uint64_t FourBitOfEachCount = 0x4444444444444444ull;
} // namespace

// The same categories as counting suits and faces card by card, but in one
// pass of bit sets: the count of distinct faces separates the shapes (5: no
// pair, 4: one pair, 3: two pair or trips, 2: full house or quads), and a
// straight is five distinct faces in a row, the ace low or high.
int16_t EvaluateCards(const Card* five) {
    unsigned faces = 0;      // bit f set: face f present
    uint64_t faceCounts = 0; // four bits per face: how many of it
    bool oneSuit = true;
    for (int i = 0; i < 5; ++i) {
        const int face = five[i].Face, suit = five[i].Suit;
        // An empty slot or a joker is no playing card; such a hand pays nothing.
        if (face < 1 || face > 13 || suit < 1 || suit > 4) return HandNone;
        faces |= FaceBit(face);
        faceCounts += uint64_t{1} << (4 * face);
        oneSuit = oneSuit && suit == five[0].Suit;
    }
    switch (std::popcount(faces)) {
    case 5: {
        const bool straight =
            (faces >> std::countr_zero(faces)) == 0x1F || faces == AceHighStraight;
        if (straight && oneSuit)
            // Holding a king (9 to king, 10 to ace) or an ace (ace to 5, 10 to ace).
            return (faces & (FaceBit(13) | FaceBit(1))) ? HandTopStraightFlush : HandStraightFlush;
        if (oneSuit) return HandFlush;
        if (straight) return HandStraight;
        return HandNone;
    }
    case 4:
        return HandNone; // one pair
    case 3:
        return (faceCounts & (faceCounts >> 1) & LowBitOfEachCount) ? HandThreeOfAKind
                                                                    : HandTwoPair;
    case 2:
        return (faceCounts & FourBitOfEachCount) ? HandFourOfAKind : HandFullHouse;
    default:
        return HandNone; // five of one face: not five real cards
    }
}

int16_t EvaluateHand() {
    return EvaluateCards(Hand.data());
}

void UpdatePayouts() {
    // A bet above 65 (only from a store edited by hand) would overflow the
    // top payout; it pays as 65.
    const int16_t bet = std::clamp<int16_t>(Bet, 0, MaxPayableBet);
    Payout[0] = 0;
    for (int c = 1; c < HandCategoryCount; ++c)
        Payout[c] = Mul16(bet, Multiplier[c]);
}
