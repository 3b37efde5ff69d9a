#pragma once
// Which gamble button is the better one, and why: the next card decides;
// where both buttons win it equally often, the run over the guesses left
// decides; where that ties too, neither is better.

#include "strategy/GambleOdds.h"

#include <array>

namespace advisor {

using strategy::CardSet;
using strategy::Fraction;

enum class GuessReason {
    NoGuess,  // the limit is reached: no guess is left to make
    NextCard, // one button wins the next card more often
    Run,      // equal on the next card; one wins more over the guesses left
    Even,     // equal on the next card and over the run
};

struct GuessChoice {
    GuessReason Reason = GuessReason::NoGuess;
    // Indexed by GambleGuess: [GuessLowOrBlack], [GuessHighOrRed].
    std::array<Fraction, 2> Next{}; // the chance of winning the next card
    // The chance of winning every guess left with this button now and the
    // best ones after; filled where the next card is even.
    std::array<Fraction, 2> Run{};
    int Guesses = 0;
    // GuessHighOrRed, GuessLowOrBlack, or -1 where neither is better.
    int Better = -1;
};

// seen: every card shown since the deck was reset, previous among them;
// guessesLeft counts the guess to make now (0 at the limit).
GuessChoice ChooseGuess(CardSet seen, int16_t previous, GambleMode mode, int guessesLeft);

// The guess is the weaker one: worse on the next card, or equal there and
// worse over the run. An even choice has no weaker guess.
bool IsWeakerGuess(const GuessChoice& choice, int guess);

} // namespace advisor
