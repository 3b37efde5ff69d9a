#pragma once
// The money rules of the table: the stake of a bet or a deal, the verdict of
// a guess, one step of a win's count-up and the level of a credit. Values in,
// values out: the table's procedures apply the results and draw them. No
// window, no clock, no random source here.

#include "rules/Currency.h"
#include "rules/mdlCards.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// What cannot stake a whole unit counts as no credit: it can neither bet nor
// deal, and a hand or a gamble lost with it ends the game.
bool HasStake(Currency credit);

// The largest credit the table takes from outside (a saved game): wins added
// to it, however many, stay far inside the currency's range.
inline constexpr Currency MaxPlayableCredit = Currency::FromUnits(1'000'000'000'000);
// A credit a resumed game can play on: a stake, and no more than the bound.
bool IsPlayableCredit(Currency credit);

// The start credit from the buy-in answer: its leading number; no number,
// Cancel and anything below one unit give 100; 500 or more gives 500.
Currency BuyInCredit(const QString& answer);

struct Stake {
    int16_t bet = 0;
    Currency credit; // what is left after the stake
};
// The bet button in mode 2: a bet of 1.
std::optional<Stake> PlaceBet(Currency credit);
// The bet button in mode 3: one more unit, up to maxBet.
std::optional<Stake> RaiseBet(Currency credit, int16_t bet, int16_t maxBet);
// The deal button in mode 2, with the last bet (1 when none was placed): the
// whole bet when the credit covers it, otherwise the credit rounded to a
// whole number (halves to even) and nothing left.
std::optional<Stake> StakeForDeal(Currency credit, int16_t lastBet);

// The gamble's two modes, as the RaiseMode setting stores them.
enum GambleMode : int16_t { GambleHigherLower = 0, GambleRedBlack = 1 };
// A guess as the buttons make it: HIGHER or RED, LOWER or BLACK.
enum GambleGuess : int16_t { GuessLowOrBlack = 0, GuessHighOrRed = 1 };

// HIGHER wins on a higher value (ace high), LOWER on a lower one; equal
// values count as lower.
constexpr bool HigherLowerGuessWins(GambleGuess guess, int previousValue, int nextValue) {
    const bool higher = nextValue > previousValue;
    return guess == GuessHighOrRed ? higher : !higher;
}
// RED wins on a red card, BLACK on a black one.
constexpr bool RedBlackGuessWins(GambleGuess guess, int nextColor) {
    return guess == GuessHighOrRed ? nextColor == ColorRed : nextColor == ColorBlack;
}

enum class GambleOutcome { Higher, Lower, Red, Black };
struct GambleVerdict {
    GambleOutcome outcome; // what the new card did
    bool right;
};
// The verdict of guess on the card after previous; std::nullopt for a mode
// other than the two (a raise mode read from outside): nothing is decided.
std::optional<GambleVerdict> JudgeGuess(GambleMode mode, GambleGuess guess, const Card& previous,
                                        const Card& next);
// The gamble's rule of steps: Raise is offered while the step counter is not
// maxRaise and a table position is left for the next card.
bool RaiseAllowed(int raiseCount, int maxRaise);
// The gamble's table positions, 1..5: the first raise deals the reference
// card at 1 and counts 1; each guess deals its card at GuessPosition and is
// judged against the card at the position before. The position of the card
// a guess with this count deals (the counter moves there): 0 when no gamble
// card is left to decide.
int GuessPosition(int raiseCount);
// The position of the card the next guess is compared with: in the guess
// mode (guessPending) the one before the guess's own, in the win mode the last
// card of the gamble; 0 while the next raise has still to deal it.
int PreviousGamblePosition(int raiseCount, bool guessPending);
// The guesses still to come: in the guess mode the pending one included, in
// the win mode those the player may still raise for.
int GuessesLeft(int raiseCount, int maxRaise, bool guessPending);
// The win after a right guess; throws std::overflow_error past the currency.
Currency DoubledWin(Currency win);

// What one step of the count-up moves: a unit, or the fraction left.
Currency TransferStep(Currency win);

// Where each credit level begins; a level runs to the whole credit before the
// next one begins, the last one without end.
inline constexpr std::array<Currency, 6> CreditLevelThresholds = {
    Currency::FromUnits(201),  Currency::FromUnits(501),  Currency::FromUnits(1001),
    Currency::FromUnits(2001), Currency::FromUnits(3001), Currency::FromUnits(5001),
};
inline constexpr int NoLevel = -1;
// The level whose large picture a credit shows: NoLevel from 0 to 200, the
// index of its range otherwise; std::nullopt in no range (below 0, or a
// fraction between two ranges such as 200.5): the picture stays as it is.
std::optional<int> LevelForCredit(Currency credit);
// True from the top level's threshold on: the dealer beams at a win.
bool IsTopLevelCredit(Currency credit);
