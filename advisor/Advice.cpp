#include "advisor/Advice.h"

#include "rules/mdlMoney.h"

#include <algorithm>
#include <bit>

namespace advisor {

using namespace strategy;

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
    // The better button over the whole run to the limit. The next card's
    // chance does not always decide it: with four aces held, a king drawn,
    // the seven of clubs shown and four guesses left, LOWER wins the next
    // card more often (23/45 against 22/45) and HIGHER the run.
    const int k = std::max(guessesLeft, 1);
    const Fraction high = GuessWinChance(seen, previous, mode, GuessHighOrRed, k);
    const Fraction low = GuessWinChance(seen, previous, mode, GuessLowOrBlack, k);
    a.Better = high > low ? 1 : high < low ? 0 : -1;
    return a;
}

} // namespace advisor
