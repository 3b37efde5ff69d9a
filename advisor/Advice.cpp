#include "advisor/Advice.h"

#include "rules/mdlMoney.h"

#include <algorithm>
#include <bit>

namespace advisor {

using namespace strategy;

int CompareHolds(const HoldValues& values, unsigned a, unsigned b) {
    // Cross-multiplied: both products stay far below 2^63 (500 x C(47,5) x C(47,5)).
    const int64_t left = values.PaySum[a] * DrawCount(b);
    const int64_t right = values.PaySum[b] * DrawCount(a);
    return left < right ? -1 : left > right ? 1 : 0;
}

std::vector<RankedHold> RankHolds(const HoldValues& values) {
    std::vector<RankedHold> holds(32);
    for (unsigned m = 0; m < 32; ++m) {
        holds[m].Mask = m;
        holds[m].PaySum = values.PaySum[m];
        holds[m].Draws = DrawCount(m);
        holds[m].Best = (values.BestHolds >> m) & 1u;
    }
    std::stable_sort(holds.begin(), holds.end(), [&](const RankedHold& a, const RankedHold& b) {
        return CompareHolds(values, a.Mask, b.Mask) > 0;
    });
    for (size_t i = 1; i < holds.size(); ++i)
        holds[i].Rank = CompareHolds(values, holds[i].Mask, holds[i - 1].Mask) == 0
                            ? holds[i - 1].Rank
                            : int(i) + 1;
    return holds;
}

double HoldCost(const HoldValues& values, unsigned held, int bet) {
    const unsigned best = values.Best();
    if (CompareHolds(values, held, best) >= 0) return 0.0;
    return (values.Expected(best) - values.Expected(held)) * bet;
}

int ClassifyHold(const HoldValues& values, unsigned held) {
    held &= 31u;
    if ((values.BestHolds >> held) & 1u) return -1;
    // Against the best hold that differs in the fewest positions.
    unsigned nearest = values.Best();
    for (unsigned m = 0; m < 32; ++m)
        if (((values.BestHolds >> m) & 1u) &&
            std::popcount(m ^ held) < std::popcount(nearest ^ held))
            nearest = m;
    if ((held & nearest) == held) return MistakeTooFew;
    if ((held & nearest) == nearest) return MistakeTooMany;
    return MistakeOther;
}

unsigned HeldMask(const std::array<int16_t, 6>& held) {
    unsigned mask = 0;
    for (int p = 0; p < 5; ++p)
        if (held[p] == 1) mask |= 1u << p;
    return mask;
}

int GuessesLeft(int raiseCount, int maxRaise, bool guessPending) {
    int r = raiseCount, guesses = 0;
    if (guessPending) {
        if (r == 1) r = 2;
        guesses = 1;
    }
    while (RaiseAllowed(r, maxRaise) && guesses < 5) {
        r = r + 1 == 1 ? 2 : r + 1; // a first raise deals the reference card, its guess position 2
        ++guesses;
    }
    return guesses;
}

GambleAdvice AdviseGamble(CardSet seen, int16_t previous, GambleMode mode, int guessesLeft) {
    GambleAdvice a;
    a.CardsLeft = 52 - std::popcount(seen & ((CardSet(1) << 52) - 1));
    a.Guesses = guessesLeft;
    a.WinToLimit =
        guessesLeft > 0 ? GambleWinChance(seen, previous, mode, guessesLeft) : Fraction{1, 1};
    if (previous == 0) return a;
    a.HasNextGuess = true;
    a.HighOrRed = NextGuessChance(seen, previous, mode, GuessHighOrRed);
    a.LowOrBlack = NextGuessChance(seen, previous, mode, GuessLowOrBlack);
    // The better button over the whole run to the limit, which the next
    // card's chance alone decides but for exact ties.
    const int k = std::max(guessesLeft, 1);
    const Fraction high = GuessWinChance(seen, previous, mode, GuessHighOrRed, k);
    const Fraction low = GuessWinChance(seen, previous, mode, GuessLowOrBlack, k);
    const __int128 h = __int128(high.Numerator) * low.Denominator;
    const __int128 l = __int128(low.Numerator) * high.Denominator;
    a.Better = h > l ? 1 : h < l ? 0 : -1;
    return a;
}

} // namespace advisor
