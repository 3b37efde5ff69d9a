#pragma once
// The exact chances of the double-up gamble, from the cards already seen.

#include "rules/mdlMoney.h"
#include "strategy/Fraction.h"

#include <cstdint>
#include <vector>

namespace strategy {

// The gamble (double-up), in the table's own vocabulary of modes and guesses
// (rules/mdlMoney.h). Cards the player has seen since the deck was reset (the
// deal, the draw's replacements and the gamble's cards so far) are not in the
// deck any more; the next gamble card comes from the rest.

// Card numbers as a set: bit n - 1 for card n.
using CardSet = uint64_t;
CardSet MakeCardSet(const std::vector<int16_t>& cards);

// The chance that guess wins on the next card. previous is the card the new
// one is compared with (it must be in seen; only HIGHER/LOWER reads it).
// Equal values count as lower.
Fraction NextGuessChance(CardSet seen, int16_t previous, GambleMode mode, GambleGuess guess);

// The chance of winning `guesses` guesses in a row with the best guess every
// time, so a win gambled that far is worth 2^guesses times it. With
// previous 0 the reference card is still to come (the first raise of a win
// deals it); otherwise previous is the card shown and is in seen. Guessing to
// the limit is also the best stopping rule: the better guess never wins less
// than half the time.
Fraction GambleWinChance(CardSet seen, int16_t previous, GambleMode mode, int guesses);

// The chance of winning `guesses` guesses in a row when the next guess is
// `guess` and the later ones are the best: which button is better now, taking
// the later guesses into account.
Fraction GuessWinChance(CardSet seen, int16_t previous, GambleMode mode, GambleGuess guess,
                        int guesses);

} // namespace strategy
