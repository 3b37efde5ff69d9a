#pragma once
// The Advisor's texts: section ADVISOR of the language file in use, with a
// built-in English default for every key, read as the string table is.

#include <QString>
#include <array>

namespace advisor {

struct AdvisorTextKey {
    const char* key;
    const char* defaultText;
};
extern const std::array<AdvisorTextKey, 121> AdvisorTextKeys;

// The current text of ADVISOR/key. An unknown key asserts (empty in release).
QString AdvisorText(const char* key);
// Reads the section from LANGUAGE/STRINGS/<languageFile>.
void LoadAdvisorTexts(const QString& languageFile);
// The language file the texts were read from.
QString AdvisorTextsLanguage();

} // namespace advisor
