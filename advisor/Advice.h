#pragma once
// The Advisor's reading of the table: the holds of a dealt hand ranked by
// value, what a hold costs against the best, and the gamble's chances. Pure
// functions over the strategy engine; what the table shows is passed in.

#include "advisor/GuessChoice.h"
#include "strategy/GambleOdds.h"
#include "strategy/HoldRanking.h"
#include "strategy/StrategyEngine.h"

#include <array>
#include <cstdint>
#include <vector>

namespace advisor {

// What holding `held` instead of a best hold costs, in credits at bet.
double HoldCost(const strategy::HoldValues& values, unsigned held, int bet);

// The kinds of mistakes the statistics count.
enum MistakeKind : int {
    MistakeTooFew = 0, // the hold lacks cards of a best hold and has no others
    MistakeTooMany,    // the hold is a best hold plus cards that should go
    MistakeOther,      // the hold keeps other cards
    MistakeGuess,      // the gamble guess with the smaller chance
    MistakeKindCount,
};
// The kind of a hold that is not a best hold, against the best hold it is
// closest to (of tied best holds as close, the first by strategy::TieOrder);
// -1 for a best hold. cards: the deal, in table order.
int ClassifyHold(const std::array<int16_t, 5>& cards, const strategy::HoldValues& values,
                 unsigned held);

struct GambleAdvice {
    // Whether the card to compare with is known, so the next guess has chances.
    bool HasNextGuess = false;
    strategy::Fraction HighOrRed;  // the chance the next guess HIGHER or RED wins
    strategy::Fraction LowOrBlack; // the same for LOWER or BLACK
    // 1 HIGHER/RED, 0 LOWER/BLACK, -1 when both are equal.
    int Better = -1;
    // Why: the next card, or the run where the next card is even.
    GuessChoice Choice;
    // Gambling to the limit with the best guesses.
    int Guesses = 0;
    strategy::Fraction WinToLimit;
    double Worth() const { return WinToLimit.Value() * double(int64_t(1) << Guesses); }
    int CardsLeft = 0;
};
// previous 0 when the reference card is still to come; then the chances of
// the next guess are not known yet and only the limit's value is filled. At
// the limit (no guess left) there is no next guess either.
GambleAdvice AdviseGamble(strategy::CardSet seen, int16_t previous, GambleMode mode,
                          int guessesLeft);

} // namespace advisor
