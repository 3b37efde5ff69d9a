#include "media/mdlSound.h"

#include "platform/Platform.h"
#include "rules/Int16.h"
#include "rules/mdlGameState.h"
#include "storage/ProgramPath.h"

namespace {

constexpr int16_t SoundBeep = 1;
constexpr int16_t SoundWave = 2;

// The sound set has no number 12: the deal's step of 2 from 10 lands on 01.
constexpr int16_t TurnBackAt = 12;
constexpr int16_t TurnBackTo = 1;
// The table's calls reach 00 to 10 in play; the sound set goes on to 20.
constexpr int16_t LastSoundNumber = 20;

QString SoundFilePath(int16_t number) {
    const QString name = QStringLiteral("%1.WAV").arg(number, 2, 10, QLatin1Char('0'));
    return ResolveProgramPath(QStringLiteral("SOUND/BET/") + name);
}

int16_t NextSoundNumber(int16_t current, int16_t index, int16_t step) {
    if (index != -1) return index;
    try {
        return Add16(current, step);
    } catch (const Overflow16&) {
        // A run of steps past the 16-bit range starts the set over, as 12 does.
        return TurnBackTo;
    }
}

} // namespace

void PrepareSoundFX() {
    if (SoundFXMode != SoundWave) return;
    // The whole set but 12, which turns back before it plays.
    QStringList paths;
    for (int16_t number = 0; number <= LastSoundNumber; ++number)
        if (number != TurnBackAt) paths << SoundFilePath(number);
    platform::Platform::Current().PrepareWaves(paths);
}

int16_t& CurrentSoundNumber() {
    static int16_t number = 0;
    return number;
}

void PlaySoundFX(int16_t index, int16_t step, int16_t pause) {
    platform::Platform& desktop = platform::Platform::Current();
    if (SoundFXMode == SoundBeep) {
        desktop.Beep();
        return;
    }
    if (SoundFXMode != SoundWave) return;

    int16_t& number = CurrentSoundNumber();
    number = NextSoundNumber(number, index, step);
    if (number == TurnBackAt) number = TurnBackTo;

    desktop.PlayWave(SoundFilePath(number));
    desktop.Pause(pause);
    desktop.DoEvents();
}
