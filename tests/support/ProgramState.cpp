/*
 * Puts program-wide state back to its start values: two resets cover game and language, the
 * remaining globals are set directly.
 */
#include "tests/support/ProgramState.h"

#include "language/mdlLanguage.h"
#include "media/mdlSound.h"
#include "platform/Platform.h"
#include "rules/mdlCards.h"
#include "rules/mdlGameState.h"

void ResetProgramState(const QString& programFolder) {
    ResetGameState();
    ResetLanguage();
    platform::SetProgramFolder(programFolder);
    Rng().scripted.clear();
    // Looks up the current platform at each call, so the clock follows a platform installed later.
    CardClock = [] { return platform::Platform::Current().Now(); };
    CurrentSoundNumber() = 0;
}
