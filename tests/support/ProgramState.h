#pragma once
// The one reset of the program-wide state that every fixture starts from.

#include <QString>

// The state of a fresh start: the game state and the settings values at
// their initial values, the built-in texts, no scripted draws, the cards'
// clock on the platform's clock, no sound played yet, and programFolder as
// the program folder (empty: the binary's folder).
void ResetProgramState(const QString& programFolder = QString());
