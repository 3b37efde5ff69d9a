#include "advisor/Advice.h"

#include <algorithm>
#include <bit>

namespace advisor {

using namespace strategy;

double HoldCost(const HoldValues& values, unsigned held, int bet) {
    // Against any best hold: tied holds are of one value.
    const unsigned best = values.BestHolds ? unsigned(std::countr_zero(values.BestHolds)) : 0;
    if (CompareHolds(values, held, best) >= 0) return 0.0;
    return (values.Expected(best) - values.Expected(held)) * bet;
}

int ClassifyHold(const std::array<int16_t, 5>& cards, const HoldValues& values, unsigned held) {
    held &= 31u;
    if ((values.BestHolds >> held) & 1u) return -1;
    // Against the best hold that differs in the fewest positions; of several
    // as near, the first by the one order of tied holds.
    uint32_t nearestHolds = 0;
    int fewest = 6;
    for (unsigned m = 0; m < 32; ++m) {
        if (!((values.BestHolds >> m) & 1u)) continue;
        const int differ = std::popcount(m ^ held);
        if (differ < fewest) {
            nearestHolds = 0;
            fewest = differ;
        }
        if (differ == fewest) nearestHolds |= 1u << m;
    }
    const unsigned nearest = TieOrder(cards).First(nearestHolds) & 31u;
    if ((held & nearest) == held) return MistakeTooFew;
    if ((held & nearest) == nearest) return MistakeTooMany;
    return MistakeOther;
}

GambleAdvice AdviseGamble(CardSet seen, int16_t previous, GambleMode mode, int guessesLeft) {
    GambleAdvice a;
    a.CardsLeft = 52 - std::popcount(seen & ((CardSet(1) << 52) - 1));
    a.Guesses = guessesLeft;
    a.WinToLimit =
        guessesLeft > 0 ? GambleWinChance(seen, previous, mode, guessesLeft) : Fraction{1, 1};
    a.Choice = ChooseGuess(seen, previous, mode, guessesLeft);
    // HasNextGuess stays false here, while Guesses, CardsLeft and WinToLimit are already filled.
    if (a.Choice.Reason == GuessReason::NoGuess) return a;
    a.HasNextGuess = true;
    a.HighOrRed = a.Choice.Next[GuessHighOrRed];
    a.LowOrBlack = a.Choice.Next[GuessLowOrBlack];
    a.Better = a.Choice.Better;
    return a;
}

} // namespace advisor
