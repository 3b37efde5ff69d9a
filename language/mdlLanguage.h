#pragma once
// The string table: every text the program shows, by section and key of the
// language file, with the built-in English default of each.

#include <QString>
#include <array>

struct StringKey {
    const char* section;
    const char* key;
    const char* defaultText;
};
// The 79 keys of the eight string sections, in file order.
extern const std::array<StringKey, 79> StringKeys;
// The texts beyond those sections, looked up and read the same way: the
// theme names, the file dialogs' type entry, the password window's
// explanation, the box of a file that cannot be shown, the About box's
// credits (section CREDITS) and the words drawn into the pictures (PICTURES).
extern const std::array<StringKey, 39> ExtraStringKeys;

// The current text of SECTION/Key, e.g. Txt("MESSAGES", "Insert Coin").
// An unknown key is a programming error (asserts; the empty text in release).
QString Txt(const char* section, const char* key);

// Fills the table from LANGUAGE/STRINGS/<LanguageFile>; defaults for whatever is missing.
void LoadLanguage();
// True when every entry of a table of keys is filled: a table declared
// longer than its list would leave empty entries at its end, so each table
// checks this where it is defined and a wrong count does not compile.
template <class Key, std::size_t N> constexpr bool EveryKeyFilled(const std::array<Key, N>& keys) {
    for (const Key& k : keys)
        if (!k.key || !k.defaultText) return false;
    return true;
}
// The built-in texts of a table of keys (each with its defaultText), in its order.
template <class Key, std::size_t N>
std::array<QString, N> DefaultTexts(const std::array<Key, N>& keys) {
    std::array<QString, N> texts;
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = QString::fromUtf8(keys[i].defaultText);
    return texts;
}
// SECTION/Key of a language file's bytes read as every text of the game is
// (its code page, at most 254 characters); defaultText when the file lacks it.
QString LanguageText(const QByteArray& file, const char* section, const char* key,
                     const char* defaultText);
// The PICTURES texts of the table, as the picture store takes them; the
// loader hands them over with every load.
struct PictureWords WordsOfPictures();
// Back to the built-in defaults (program start; tests).
void ResetLanguage();

// The language name: the file name without its last four characters
// ("ENGLISH.LNG" -> "ENGLISH"); empty for a name of fewer than five characters.
QString LanguageName(const QString& languageFile);
// Full path of a language file in LANGUAGE/STRINGS, letter case ignored.
QString LanguageFilePath(const QString& languageFile);
