#pragma once
// Reads every setting from the per-user store into the game state.

#include <QString>
#include <cstdint>
#include <optional>

inline const QString SectionGameSettings = QStringLiteral("Game Settings");
inline const QString SectionLayout = QStringLiteral("Layout");
inline const QString SectionSecurities = QStringLiteral("Securities");

// Settings, the five theme picture numbers, then LoadLanguage.
void LoadPreferences();

// A stored text as a 16-bit number; std::nullopt for no number or one out of range.
std::optional<int16_t> ParseInt16Setting(const QString& text);
// "0"/"False" false, any other number or "True" true; std::nullopt for anything else.
std::optional<bool> ParseFlagSetting(const QString& text);
