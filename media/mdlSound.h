#pragma once
// Every sound effect of the game goes through PlaySoundFX.

#include <cstdint>

// index -1: the current number plus step. pause: ms to wait after the start (wave mode only).
void PlaySoundFX(int16_t index, int16_t step, int16_t pause);
// The current sound number, kept from call to call (0 at start).
int16_t& CurrentSoundNumber();
