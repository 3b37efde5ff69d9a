#pragma once
// The program-wide game state: one instance of each variable, read and
// written in place by the modules and windows.

#include "rules/AppTitle.h"
#include "rules/Currency.h"
#include "rules/mdlCards.h"
#include "rules/mdlHands.h"

#include <QString>
#include <array>
#include <cstdint>

// Play state.
extern int16_t Bet;
extern Currency Credit;
extern Currency HandWin;
extern Currency BestCredit;
extern int16_t RaiseCount;
extern std::array<int16_t, HandCategoryCount> Payout; // by hand category
extern std::array<Card, 55> Deck;                     // slot n is card number n
extern std::array<Card, 6> Hand;                      // slot p-1 is table position p; slot 5 unused
extern std::array<int16_t, 6> Held;                   // 1 held, 0 not; slot 5 unused

// Settings, written only by LoadPreferences.
extern int16_t StartCredit;
extern int16_t MaxBet;
extern int16_t MaxRaise;
extern int16_t RaiseMode;
extern int16_t MusicMode;
extern int16_t SoundFXMode;
extern QString LanguageFile;
extern int16_t Theme;
extern int16_t TablePicture;
extern int16_t HighlightPicture;
extern int16_t CardBackPicture;
extern int16_t HeldPicture;
extern int16_t NotHeldPicture;
extern QString Password;
extern bool ApplyPassword;
extern bool LockStartEnd;
extern bool LockNewGame;
extern bool LockSaveGame;
extern bool LockOther;

// Back to the state of program start (all zero, false or empty); for tests.
void ResetGameState();
