/*
 * Defines the single instance of each play variable and setting, all starting at zero, false or
 * empty, and puts them back to that state on request.
 */
#include "rules/mdlGameState.h"

int16_t Bet = 0;
Currency Credit;
Currency HandWin;
Currency BestCredit;
int16_t RaiseCount = 0;
std::array<int16_t, HandCategoryCount> Payout{};
std::array<Card, 55> Deck{};
std::array<Card, 6> Hand{};
std::array<int16_t, 6> Held{};

int16_t StartCredit = 0;
int16_t MaxBet = 0;
int16_t MaxRaise = 0;
int16_t RaiseMode = 0;
int16_t MusicMode = 0;
int16_t SoundFXMode = 0;
QString LanguageFile;
int16_t Theme = 0;
int16_t TablePicture = 0;
int16_t HighlightPicture = 0;
int16_t CardBackPicture = 0;
int16_t HeldPicture = 0;
int16_t NotHeldPicture = 0;
QString Password;
bool ApplyPassword = false;
bool LockStartEnd = false;
bool LockNewGame = false;
bool LockSaveGame = false;
bool LockOther = false;

void ResetGameState() {
    Bet = 0;
    Credit = HandWin = BestCredit = Currency();
    RaiseCount = 0;
    Payout = {};
    // Clears whole cards, where ResetDeck clears only the Dealt marks.
    Deck = {};
    Hand = {};
    Held = {};
    // The limits become 0 as well, so RaiseBet given this MaxBet refuses every raise until the
    // settings are filled again.
    StartCredit = MaxBet = MaxRaise = RaiseMode = MusicMode = SoundFXMode = 0;
    LanguageFile.clear();
    Theme = TablePicture = HighlightPicture = CardBackPicture = HeldPicture = NotHeldPicture = 0;
    Password.clear();
    ApplyPassword = LockStartEnd = LockNewGame = LockSaveGame = LockOther = false;
}
