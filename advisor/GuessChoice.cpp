/*
 * Compares the two gamble buttons on the next card and, only if that ties, on the whole run, and
 * tells whether a given guess was the weaker one.
 */
#include "advisor/GuessChoice.h"

namespace advisor {

using namespace strategy;

GuessChoice ChooseGuess(CardSet seen, int16_t previous, GambleMode mode, int guessesLeft) {
    GuessChoice c;
    c.Guesses = guessesLeft;
    // The result keeps NoGuess and -1, with both chance arrays at their defaults.
    if (guessesLeft <= 0 || previous == 0) return c;
    for (GambleGuess g : {GuessLowOrBlack, GuessHighOrRed})
        c.Next[g] = NextGuessChance(seen, previous, mode, g);
    const auto next = c.Next[GuessHighOrRed] <=> c.Next[GuessLowOrBlack];
    if (next != 0) {
        c.Reason = GuessReason::NextCard;
        c.Better = next > 0 ? GuessHighOrRed : GuessLowOrBlack;
        return c;
    }
    c.Reason = GuessReason::Even;
    // With one guess left the run is just the next card, which has already tied.
    if (guessesLeft < 2) return c;
    for (GambleGuess g : {GuessLowOrBlack, GuessHighOrRed})
        c.Run[g] = GuessWinChance(seen, previous, mode, g, guessesLeft);
    const auto run = c.Run[GuessHighOrRed] <=> c.Run[GuessLowOrBlack];
    if (run != 0) {
        c.Reason = GuessReason::Run;
        c.Better = run > 0 ? GuessHighOrRed : GuessLowOrBlack;
    }
    return c;
}

bool IsWeakerGuess(const GuessChoice& choice, int guess) {
    // Better is -1 after a tie or with no guess left, so no guess is weaker then.
    return choice.Better >= 0 && guess != choice.Better;
}

} // namespace advisor
