#include "storage/mdlPreferences.h"

#include "language/mdlLanguage.h"
#include "platform/Platform.h"
#include "rules/mdlGameState.h"

#include <cmath>
#include <functional>

namespace {
QString Read(const QString& section, const QString& key, const QString& defaultValue) {
    return platform::Platform::Current().ReadSetting(section, key, defaultValue);
}

// A number setting. The options dialog stores only values in valid; anything
// else (edited by hand: no number, out of 16 bits or out of range) reads as
// the key's default, so every reader sees a value it can work with.
int16_t ReadNumber(const QString& section, const QString& key, int16_t defaultValue,
                   const std::function<bool(int16_t)>& valid) {
    const std::optional<int16_t> v =
        ParseInt16Setting(Read(section, key, QString::number(defaultValue)));
    return v && valid(*v) ? *v : defaultValue;
}

// Flags default to off, and so does a stored text that is no flag.
bool ReadFlag(const QString& key) {
    return ParseFlagSetting(Read(SectionSecurities, key, QStringLiteral("0"))).value_or(false);
}

auto Between(int low, int high) {
    return [low, high](int16_t v) { return v >= low && v <= high; };
}
} // namespace

std::optional<int16_t> ParseInt16Setting(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (!ok || v < INT16_MIN || v > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(v);
}

std::optional<bool> ParseFlagSetting(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v != 0;
}

void LoadPreferences() {
    const QString& game = SectionGameSettings;
    StartCredit =
        ReadNumber(game, QStringLiteral("Start Credit"), 50, [](int16_t v) { return v >= 0; });
    MaxBet = ReadNumber(game, QStringLiteral("Max Bet"), 20, Between(1, 20));
    MaxRaise = ReadNumber(game, QStringLiteral("Max Raise"), 5, Between(1, 5));
    RaiseMode = ReadNumber(game, QStringLiteral("Raise Mode"), 0, Between(0, 1));
    MusicMode = ReadNumber(game, QStringLiteral("Music Mode"), 0, Between(0, 2));
    // The sound player treats every mode but beep and wave as silence; a stored
    // number of another mode reads as that silence, so the options dialog shows it.
    SoundFXMode =
        ReadNumber(game, QStringLiteral("Sound FX Mode"), 2, [](int16_t) { return true; });
    if (SoundFXMode < 0 || SoundFXMode > 2) SoundFXMode = 0;

    // The texts first, so that everything after this reads in the chosen language.
    LanguageFile =
        Read(SectionLayout, QStringLiteral("Language File"), QStringLiteral("ENGLISH.LNG"));
    LoadLanguage();
    // A damaged store was set aside and read as empty: the player's settings
    // are gone from this run, and the player should know why.
    if (platform::Platform::Current().TakeSettingsSetAside())
        platform::Platform::Current().MessageBox(nullptr, Txt("ERRORS", "Settings Reset"), AppTitle,
                                                 platform::MsgIcon::Warning,
                                                 platform::MsgButtons::OK);

    Theme = ReadNumber(SectionLayout, QStringLiteral("Theme"), 101,
                       [](int16_t v) { return v == 101 || v == 111 || v == 121 || v == 131; });
    TablePicture = Theme;
    HighlightPicture = static_cast<int16_t>(Theme + 1);
    CardBackPicture = static_cast<int16_t>(Theme + 2);
    HeldPicture = static_cast<int16_t>(Theme + 3);
    NotHeldPicture = static_cast<int16_t>(Theme + 4);

    Password = Read(SectionSecurities, QStringLiteral("Password"), QString());
    ApplyPassword = ReadFlag(QStringLiteral("Apply Password"));
    LockStartEnd = ReadFlag(QStringLiteral("Start End"));
    LockNewGame = ReadFlag(QStringLiteral("New Game"));
    LockSaveGame = ReadFlag(QStringLiteral("Save Game"));
    LockOther = ReadFlag(QStringLiteral("Other"));
}
