#pragma once
// The whole game played with the double-up gamble, exactly.
//
// Every deal is played with the engine's best hold (among tied holds, the one
// PlayedHold picks), over every draw of it; every win is then
// gambled to the limit the table allows, each guess the one of the best run
// given every card seen since the deal: the five dealt, the replacements drawn
// and the gamble's own cards so far, the cards the Advisor counts too. The
// gamble deals from the deck actually left.
//
// Guessing to the limit is also the best stopping rule (the better guess never
// wins less than half the time), so these are the values of a player who plays
// both the draw and the gamble perfectly. The Advisor's own rule of guesses,
// the next card first, may give up some of it: the pass can figure that too
// (GuessRule).

#include "strategy/GambleOdds.h"
#include "strategy/HoldRanking.h"
#include "strategy/StrategyEngine.h"

#include <atomic>
#include <string>
#include <vector>

namespace strategy {

// How a player picks each guess of the gamble.
enum class GuessRule {
    // The guess that wins every guess left more often (the best run): the
    // most a player who gambles to the limit can get.
    BestRun,
    // The guess with more winning cards next; only on an even next card the
    // better best run: the Advisor's advice (advisor/GuessChoice.h), which
    // in HIGHER/LOWER may give up some of the best run.
    NextCardFirst,
};

// A fraction whose terms outgrow 64 bits: the gamble's chances bring
// denominators of every deck size into the sum.
struct WideFraction {
    __int128 Numerator = 0;
    __int128 Denominator = 1;
    double Value() const { return double(Numerator) / double(Denominator); }
    friend bool operator==(const WideFraction&, const WideFraction&) = default;
};
// "numerator / denominator" in decimal digits.
std::string FractionText(const WideFraction& f);

// The guesses a win gets under a MaxRaise setting, by the table's rule of
// steps (RaiseAllowed): MaxRaise - 1, except that a MaxRaise of 1 plays as 2.
int GuessesPerWin(int maxRaise);

// One gamble mode under one MaxRaise, per unit bet.
struct GambledGame {
    GambleMode Mode = GambleHigherLower;
    int MaxRaise = 0;
    int Guesses = 0;
    // Of a hand, every win gambled to the limit, every guess by the best run.
    WideFraction Return;
    // The same with every guess by the pass's second rule
    // (GambledGames::SecondRule).
    WideFraction SecondRuleReturn;
    // The return were every deal with tied best holds played with the one
    // of them worst (lowest) or best (highest) for this figure (filled when
    // the tied holds are chosen deal by deal).
    double LowestOverTies = 0, HighestOverTies = 0;
    // The chance that a win survives every guess.
    double Survival = 0;
    // The standard deviation of a hand's pay, the gamble played.
    double Deviation = 0;
    // For a player who guesses from the gamble's own cards alone, as if the
    // deck were full at the raise: the draw's return times the fresh-deck
    // value of a gambled win. Not what a player who counts every card gets.
    WideFraction GambleCardsOnlyReturn;
};

struct GambledGames {
    // The draw alone: the return, the standard deviation of a hand's pay and
    // the chance that a hand wins.
    Fraction DrawReturn;
    double DrawDeviation = 0;
    double WinChance = 0;
    // HIGHER/LOWER then RED/BLACK, each MaxRaise 1..5.
    std::vector<GambledGame> Games;
    // The rule of SecondRuleReturn; BestRun when the pass was asked for none.
    GuessRule SecondRule = GuessRule::BestRun;
    // The game of that mode and MaxRaise (1..5); a stopped pass has none,
    // and asking it for one throws std::out_of_range.
    const GambledGame& Of(GambleMode mode, int maxRaise) const;
};

// Which of a deal's tied best holds is played: given one deal's five cards
// in their places and their values, one hold of values.BestHolds.
using TiedHoldChoice = unsigned (*)(const std::array<int16_t, 5>& cards, const HoldValues& values);

// All deals of the game, every mode and MaxRaise in one pass, the tied holds
// chosen by PlayedHold (HoldRanking.h): about fifteen seconds of processor
// time, shared out over the cores. stop, when given, may be set from another
// thread: the pass then ends within milliseconds and gives no games (Games
// empty) and nothing else meaningful. The Advisor keeps the returns of this
// pass in a file, under the version of the pass (PassVersion in
// advisor/GambledReturn.cpp): a change here that changes a figure raises it.
// secondRule: the returns are also figured with every guess by it
// (SecondRuleReturn), which costs up to about as much again; with BestRun,
// nothing more is figured.
GambledGames PlayGambledGame(const StrategyEngine& engine, const std::atomic<bool>* stop = nullptr,
                             GuessRule secondRule = GuessRule::BestRun);
// The same over some deal classes only, each standing for its weight of deals:
// the figures are then per deal of those classes. A class with tied best
// holds is played as each of its deals (SuitChanges), with that deal's own
// colours and its own choice among the tied holds. With no choice, every
// class is played as a whole with PlayedHold of the class's own cards (the
// first of its ranked holds), and the figures over the ties are not filled.
GambledGames PlayGambledGame(const StrategyEngine& engine, const std::vector<DealClass>& deals,
                             TiedHoldChoice choice = PlayedHold,
                             const std::atomic<bool>* stop = nullptr,
                             GuessRule secondRule = GuessRule::BestRun);

} // namespace strategy
