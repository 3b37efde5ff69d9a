#pragma once
// What the table tells an observer beside it (the Advisor). Each event comes
// with a snapshot of what the table shows at that moment, so an observer
// reads nothing of the program-wide game state and can be driven, in a test,
// by a scripted stream of snapshots without any table.
//
// The table has at most one observer, attached by the program's start-up;
// with none, the table plays exactly as it does without one. An observer
// must not pause, let events run, play sounds or ask anything of the
// platform, and it changes nothing of the table: the table's pace and play
// stay its own. Its only say is DrawAllowed.

#include "rules/Currency.h"
#include "rules/GameModes.h"

#include <QString>
#include <array>
#include <cstdint>

struct TableSnapshot {
    int16_t Mode = ModeInsertCoin;
    // The card numbers in table positions 1..5 (1..52; what a position showed
    // last while it is cleared or face down).
    std::array<int16_t, 5> Cards{};
    // Bit p set: position p + 1 is held.
    unsigned HeldMask = 0;
    int16_t Bet = 0;
    // The win of the hand or of the gamble so far, not yet taken.
    Currency Win;
    // The gamble's step counter (see GuessPosition in rules/mdlMoney.h).
    int16_t RaiseCount = 0;
    // The cards dealt since the deck was last reset (the deal, the draw's
    // replacements, the gamble's cards): bit n - 1 for card number n.
    uint64_t SeenCards = 0;
    // The card the next guess is compared with (PreviousGamblePosition of
    // rules/mdlMoney.h); 0 while the next raise has still to deal it.
    int16_t PreviousCard = 0;
    // The guesses still to come (GuessesLeft of rules/mdlMoney.h).
    int GuessesLeft = 0;
    // 0 HIGHER/LOWER, 1 RED/BLACK (the setting).
    int16_t RaiseMode = 0;
    // The setting MaxRaise (1..5): how far a win may be gambled.
    int16_t MaxRaise = 0;
    // The language file the table's texts come from.
    QString LanguageFile;
    // The picture theme the table is drawn in (its base number, 0 when none).
    int16_t Theme = 0;
};

class TableObserver {
  public:
    // The controls follow a new mode, table.Mode: after every change of mode
    // and after a saved game is restored.
    virtual void ModeEntered(const TableSnapshot& table) = 0;
    // The hand is scored: dealt (Mode 4) or drawn (Mode 5); Win is its pay.
    virtual void HandScored(const TableSnapshot& table) = 0;
    // A card click changed the held cards (Mode 4).
    virtual void HoldsChanged(const TableSnapshot& table) = 0;
    // The card of a guess is face up at GuessPosition(RaiseCount), before the
    // guess is judged; guess is 1 for HIGHER or RED, 0 for LOWER or BLACK.
    virtual void GuessDealt(const TableSnapshot& table, int16_t guess) = 0;
    // DEAL is about to draw (Mode 4). False leaves the hand in Mode 4, as
    // though DEAL had not been pressed.
    virtual bool DrawAllowed(const TableSnapshot& table) = 0;

  protected:
    ~TableObserver() = default;
};
