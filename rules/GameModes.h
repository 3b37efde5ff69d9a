#pragma once
// The eight modes of the table's state machine. The table's controls follow
// its mode; an observer of the table reads it from the table's snapshot.

#include <cstdint>

enum GameModes : int16_t {
    ModeInsertCoin = 0,
    ModeBuyIn = 1,
    ModePlaceBet = 2,
    ModeBetPlaced = 3,
    ModeHold = 4,
    ModeDraw = 5,
    ModeWin = 6,
    ModeGuess = 7,
};
