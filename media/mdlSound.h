#pragma once
// Every sound effect of the game goes through PlaySoundFX.

#include <cstdint>

// index -1: the current number plus step. pause: ms to wait after the start (wave mode only).
void PlaySoundFX(int16_t index, int16_t step, int16_t pause);
// With wave sounds on, opens the sound output and decodes the sound set,
// so that the first sound starts as fast as any later one; else nothing.
void PrepareSoundFX();
// The current sound number, kept from call to call (0 at start).
int16_t& CurrentSoundNumber();

// The sounds the table plays, by what happened. The cards of a deal play on
// from the current number.
enum : int16_t {
    SoundNext = -1,
    SoundBetPlaced = 0,
    SoundFirstCardBack = 1,
    SoundCreditCount = 8,
    SoundDrawBegins = 9,
    SoundHoldChange = 10,
    SoundGambleStep = 10,
};
