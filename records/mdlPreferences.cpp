#include "records/mdlPreferences.h"

#include "language/mdlLanguage.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>

namespace {

QString Read(const Setting& setting, const QString& defaultValue) {
    return platform::Platform::Current().ReadSetting(
        QString::fromLatin1(setting.section), QString::fromLatin1(setting.key), defaultValue);
}

// The options dialog stores only valid numbers; anything else (edited by
// hand) reads as the setting's default or its value for numbers outside, so
// every reader sees a value it can work with.
int16_t ReadNumber(const Setting& setting) {
    const std::optional<int16_t> v =
        ParseInt16Setting(Read(setting, QString::number(setting.defaultNumber)));
    if (!v) return setting.defaultNumber;
    if (IsValidSetting(setting, *v)) return *v;
    return setting.outside.value_or(setting.defaultNumber);
}

QString ReadText(const Setting& setting) {
    const QString defaultText = QString::fromLatin1(setting.defaultText);
    const QString text = Read(setting, defaultText);
    if (setting.bareFileName && !IsBareFileName(text)) return defaultText;
    return text;
}

// A stored text that is no flag reads as the default.
bool ReadFlag(const Setting& setting) {
    return ParseFlagSetting(Read(setting, QString::number(setting.defaultNumber)))
        .value_or(setting.defaultNumber != 0);
}

void TellSetAsideStore() {
    // A damaged store was set aside and read as empty: the player's settings
    // are gone from this run, and the player should know why.
    platform::Platform& desktop = platform::Platform::Current();
    if (desktop.TakeSettingsSetAside())
        desktop.MessageBox(nullptr, Txt("ERRORS", "Settings Reset"), AppTitle,
                           platform::MsgIcon::Warning, platform::MsgButtons::OK);
}

} // namespace

bool HoldWithDigitKeys = false;
bool AdvisorWasOpen = false;

bool ChangeHoldWithDigitKeys(bool on) {
    HoldWithDigitKeys = on;
    return platform::Platform::Current().WriteSettings(
        {StoredSetting(SettingHoldWithDigitKeys, on ? QStringLiteral("1") : QStringLiteral("0"))});
}

platform::SettingValue StoredSetting(SettingId id, const QString& value) {
    return {QString::fromLatin1(SettingTable[id].section),
            QString::fromLatin1(SettingTable[id].key), value};
}

bool IsValidSetting(const Setting& setting, int16_t value) {
    if (!setting.onlyChoices) return value >= setting.low && value <= setting.high;
    return std::any_of(setting.choices.begin(), setting.choices.end(),
                       [value](const SettingChoice& c) { return c.value == value; });
}

std::optional<int16_t> ParseInt16Setting(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (!ok || v < INT16_MIN || v > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(v);
}

bool IsBareFileName(const QString& text) {
    return !text.contains(QLatin1Char('/')) && !text.contains(QLatin1Char('\\')) &&
           !text.contains(QChar(0)) && text != QLatin1String(".") && text != QLatin1String("..");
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
    for (const Setting& setting : SettingTable) {
        switch (setting.kind) {
        case SettingKind::Number:
            *setting.number = ReadNumber(setting);
            break;
        case SettingKind::Text:
            *setting.text = ReadText(setting);
            break;
        case SettingKind::Flag:
            *setting.flag = ReadFlag(setting);
            break;
        }
        // The texts before the rest, so that everything after this reads in
        // the chosen language.
        if (&setting == &SettingTable[SettingLanguageFile]) {
            LoadLanguage();
            TellSetAsideStore();
        }
    }
    TablePicture = Theme;
    HighlightPicture = static_cast<int16_t>(Theme + 1);
    CardBackPicture = static_cast<int16_t>(Theme + 2);
    HeldPicture = static_cast<int16_t>(Theme + 3);
    NotHeldPicture = static_cast<int16_t>(Theme + 4);
}
