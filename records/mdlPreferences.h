#pragma once
// The settings: one table of every key with its stored default and the values
// its readers work with. LoadPreferences reads the store by it, and the options
// dialog fills its lists and writes the store by it.

#include "platform/Platform.h"
#include "resources/Themes.h"
#include "rules/mdlGameState.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

// An entry of a setting's list in the options dialog.
// Beyond the machine, off by default: the main keyboard's digits 1 to 5 hold
// cards as the keypad's do. Read by LoadPreferences, changed by the
// Advisor's window through ChangeHoldWithDigitKeys.
extern bool HoldWithDigitKeys;
// Beyond the machine, off by default: the Advisor was open when the game last
// ended. Written by the Advisor's link only once it differs, so a player who
// never opens the Advisor has nothing stored.
extern bool AdvisorWasOpen;

struct SettingChoice {
    const char* text; // shown as it is, or an OPTIONS key of the string table
    bool translated;  // text is the key
    int16_t value;
};

enum class SettingKind { Number, Text, Flag };

struct Setting {
    const char* section;
    const char* key;
    SettingKind kind;
    int16_t defaultNumber = 0;    // Number; Flag: 0 off, 1 on
    const char* defaultText = ""; // Text
    // Number: the variable and the values its readers work with: low to high,
    // or only the choices. A stored number outside them reads as outside (the
    // default unless given); a stored text that is no number as the default.
    int16_t* number = nullptr;
    int16_t low = 0, high = 0;
    bool onlyChoices = false;
    std::optional<int16_t> outside = std::nullopt;
    // The dialog's list: these entries, or low to high in decimal when empty.
    std::span<const SettingChoice> choices = {};
    // The dialog selects the first entry whose text begins with the number
    // (the first entry when none does), rather than the entry of the value.
    bool selectByText = false;
    bool firstWhenNone = false;
    QString* text = nullptr; // Text
    // Text: a name of a file in one folder; a stored text with a folder in it
    // (a separator, "." or "..") reads as the default.
    bool bareFileName = false;
    bool* flag = nullptr; // Flag, stored "0" or "1"
};

inline constexpr std::array<SettingChoice, 4> StartCreditChoices{
    {{"User Defined", true, 0}, {"10", false, 10}, {"50", false, 50}, {"100", false, 100}}};
inline constexpr std::array<SettingChoice, 2> RaiseModeChoices{
    {{"Hi or Lo", true, 0}, {"Red or Black", true, 1}}};
inline constexpr std::array<SettingChoice, 3> MusicModeChoices{
    {{"None", true, 0}, {"CD Music", true, 1}, {"Midi Music", true, 2}}};
inline constexpr std::array<SettingChoice, 3> SoundFXModeChoices{
    {{"None", true, 0}, {"Beep", false, 1}, {"Wav", false, 2}}};
inline constexpr auto ThemeChoices = [] {
    std::array<SettingChoice, Themes.size()> choices{};
    for (std::size_t i = 0; i < Themes.size(); ++i)
        choices[i] = {Themes[i].name, true, Themes[i].base};
    return choices;
}();

// In the order of loading and of writing.
enum SettingId : int {
    SettingStartCredit,
    SettingMaxBet,
    SettingMaxRaise,
    SettingRaiseMode,
    SettingMusicMode,
    SettingSoundFXMode,
    SettingLanguageFile,
    SettingTheme,
    SettingPassword,
    SettingApplyPassword,
    SettingStartEnd,
    SettingNewGame,
    SettingSaveGame,
    SettingOther,
    SettingHoldWithDigitKeys,
    SettingAdvisorWasOpen,
    SettingCount
};

inline constexpr std::array<Setting, SettingCount> SettingTable{{
    {.section = "Game Settings",
     .key = "Start Credit",
     .kind = SettingKind::Number,
     .defaultNumber = 50,
     .number = &StartCredit,
     .low = 0,
     .high = INT16_MAX,
     .choices = StartCreditChoices,
     .selectByText = true,
     .firstWhenNone = true},
    {.section = "Game Settings",
     .key = "Max Bet",
     .kind = SettingKind::Number,
     .defaultNumber = 20,
     .number = &MaxBet,
     .low = 1,
     .high = 20,
     .selectByText = true},
    {.section = "Game Settings",
     .key = "Max Raise",
     .kind = SettingKind::Number,
     .defaultNumber = 5,
     .number = &MaxRaise,
     .low = 1,
     .high = 5,
     .selectByText = true},
    {.section = "Game Settings",
     .key = "Raise Mode",
     .kind = SettingKind::Number,
     .defaultNumber = 0,
     .number = &RaiseMode,
     .onlyChoices = true,
     .choices = RaiseModeChoices},
    {.section = "Game Settings",
     .key = "Music Mode",
     .kind = SettingKind::Number,
     .defaultNumber = 0,
     .number = &MusicMode,
     .onlyChoices = true,
     .choices = MusicModeChoices},
    // The sound player treats every mode but beep and wave as silence; a
    // stored number of another mode reads as that silence.
    {.section = "Game Settings",
     .key = "Sound FX Mode",
     .kind = SettingKind::Number,
     .defaultNumber = 2,
     .number = &SoundFXMode,
     .onlyChoices = true,
     .outside = 0,
     .choices = SoundFXModeChoices},
    {.section = "Layout",
     .key = "Language File",
     .kind = SettingKind::Text,
     .defaultText = "ENGLISH.LNG",
     .text = &LanguageFile,
     .bareFileName = true},
    {.section = "Layout",
     .key = "Theme",
     .kind = SettingKind::Number,
     .defaultNumber = Themes[0].base,
     .number = &Theme,
     .onlyChoices = true,
     .choices = ThemeChoices},
    {.section = "Securities", .key = "Password", .kind = SettingKind::Text, .text = &Password},
    {.section = "Securities",
     .key = "Apply Password",
     .kind = SettingKind::Flag,
     .flag = &ApplyPassword},
    {.section = "Securities", .key = "Start End", .kind = SettingKind::Flag, .flag = &LockStartEnd},
    {.section = "Securities", .key = "New Game", .kind = SettingKind::Flag, .flag = &LockNewGame},
    {.section = "Securities", .key = "Save Game", .kind = SettingKind::Flag, .flag = &LockSaveGame},
    {.section = "Securities", .key = "Other", .kind = SettingKind::Flag, .flag = &LockOther},
    // Not the options dialog's: the Advisor's window sets it.
    {.section = "Game Settings",
     .key = "Hold With Digit Keys",
     .kind = SettingKind::Flag,
     .flag = &HoldWithDigitKeys},
    // Not the options dialog's either: the Advisor's link sets it.
    {.section = "Game Settings",
     .key = "Advisor Open At End",
     .kind = SettingKind::Flag,
     .flag = &AdvisorWasOpen},
}};

// The store's entry of a setting holding value.
platform::SettingValue StoredSetting(SettingId id, const QString& value);

// Whether a number setting's readers work with value.
bool IsValidSetting(const Setting& setting, int16_t value);

// Settings, the five theme picture numbers, then LoadLanguage.
void LoadPreferences();

// Sets HoldWithDigitKeys at once and writes it to the store; false when the
// store could not be written (the setting holds for this run all the same).
bool ChangeHoldWithDigitKeys(bool on);

// A stored text as a 16-bit number; std::nullopt for no number or one out of range.
std::optional<int16_t> ParseInt16Setting(const QString& text);
// Whether text names a file of a folder without leaving it: no separator of
// either kind, no "." or "..". The empty text is a name too (of the folder itself).
bool IsBareFileName(const QString& text);
// "0"/"False" false, any other number or "True" true; std::nullopt for anything else.
std::optional<bool> ParseFlagSetting(const QString& text);
