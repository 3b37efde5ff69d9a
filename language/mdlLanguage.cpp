/*
 * Keeps every text of the program in two pairs of parallel arrays: a constant table of section,
 * key and default, and next to it the current text at the same index. LoadLanguage reads the
 * language file once and refills both text arrays, after which Txt answers from memory by
 * searching first one table and then the other. The words drawn into the pictures and Qt's own
 * translation follow from the same load, and they come last because the picture words are
 * themselves fetched through Txt. ResetLanguage puts the defaults back without reading a file.
 */
#include "language/mdlLanguage.h"

#include "language/mdlQtTranslations.h"
#include "resources/mdlPictures.h"
#include "rules/mdlGameState.h"
#include "storage/AnsiCodePage.h"
#include "storage/FileAccess.h"
#include "storage/ProfileFile.h"
#include "storage/ProgramPath.h"

#include <cstring>

// Section and key together name a text, since a key alone is not unique: "Red or Black" stands in
// both MESSAGES and OPTIONS. An entry's position is also the index of its current text in Texts,
// so entries may move or be added here without further changes, as long as the count in the type
// follows, here and in the header. The header's extern declaration gives this constexpr table
// external linkage; without it the table would be local to this file.
constexpr std::array<StringKey, 79> StringKeys = {{
    {"SCORE TABLE", "Quintalor", "Quintalor"},
    {"SCORE TABLE", "Straight Flush", "Straight Flush"},
    {"SCORE TABLE", "Four of a Kind", "Four of a Kind"},
    {"SCORE TABLE", "Full House", "Full House"},
    {"SCORE TABLE", "Flush", "Flush"},
    {"SCORE TABLE", "Straight", "Straight"},
    {"SCORE TABLE", "Three of a Kind", "Three of a Kind"},
    {"SCORE TABLE", "Two Pair", "Two Pair"},

    {"MENU", "New", "New"},
    {"MENU", "Open", "Open"},
    {"MENU", "Save", "Save"},
    {"MENU", "Options", "Options"},
    {"MENU", "Help", "Help"},
    {"MENU", "Scores", "Scores"},
    {"MENU", "Top Ten", "Top Ten"},
    {"MENU", "About", "About"},
    {"MENU", "Quit", "Quit"},

    {"MESSAGES", "Insert Coin", "Insert Coin..."},
    {"MESSAGES", "Place Bet", "Place your Bet..."},
    {"MESSAGES", "Hold Cards", "Hold your cards, please..."},
    {"MESSAGES", "Current Hand", "Current Hand :"},
    {"MESSAGES", "You Win", "!!! You Win !!!"},
    {"MESSAGES", "You Lose", "You Lose!"},
    {"MESSAGES", "No Credit", "No more Credit!"},
    {"MESSAGES", "Raise or Take", "You can RAISE or TAKE..."},
    {"MESSAGES", "Take", "TAKE your Hand, please..."},
    {"MESSAGES", "Hi or Low", "Select HIGHER or LOWER..."},
    {"MESSAGES", "Higher", "!!! HIGHER !!!"},
    {"MESSAGES", "Lower", "!!! LOWER !!!"},
    {"MESSAGES", "Red or Black", "Select RED or BLACK..."},
    {"MESSAGES", "Red", "!!! RED !!!"},
    {"MESSAGES", "Black", "!!! BLACK !!!"},

    {"OPTIONS", "Game Settings", "Game Settings"},
    {"OPTIONS", "Layout", "Layout"},
    {"OPTIONS", "Securities", "Securities"},
    {"OPTIONS", "Start Credit", "Start Credit"},
    {"OPTIONS", "User Defined", "User Defined"},
    {"OPTIONS", "Max Bet", "Max Bet"},
    {"OPTIONS", "Max Raise", "Max Raise"},
    {"OPTIONS", "Raise Mode", "Raise Mode"},
    {"OPTIONS", "Hi or Lo", "HIGHER/LOWER"},
    {"OPTIONS", "Red or Black", "RED/BLACK"},
    {"OPTIONS", "Music Mode", "Music Mode"},
    {"OPTIONS", "None", "None"},
    {"OPTIONS", "CD Music", "CD Music"},
    {"OPTIONS", "Midi Music", "Midi Music"},
    {"OPTIONS", "Sound FX Mode", "Sound FX Mode"},
    {"OPTIONS", "Language", "Language"},
    {"OPTIONS", "Theme", "Theme"},
    {"OPTIONS", "Password", "Password"},
    {"OPTIONS", "Confirm", "Confirm"},
    {"OPTIONS", "Apply Password", "Apply Password on..."},
    {"OPTIONS", "Start End", "Start End"},
    {"OPTIONS", "New Game", "New Game"},
    {"OPTIONS", "Save Game", "Save Game"},
    {"OPTIONS", "Other", "Other"},

    {"BUTTONS", "OK", "OK"},
    {"BUTTONS", "Cancel", "Cancel"},
    {"BUTTONS", "License", "License"},

    {"DIALOGS", "Overwrite", "File exists! Overwrite?"},
    {"DIALOGS", "Password Needed", "Insert password for access, please..."},
    {"DIALOGS", "Restart Needed", "Quintalor needs to be restarted!"},
    {"DIALOGS", "Restart Now", "Restart the application now?"},
    {"DIALOGS", "Wrong Password", "Wrong Password!"},
    {"DIALOGS", "Confirm Password", "Can't save! Confirm Password, please..."},
    {"DIALOGS", "Quit Hand", "Are you sure you want to Quit current hand?"},
    {"DIALOGS", "Exit Game", "Are you sure you want to Exit game?"},
    {"DIALOGS", "Define Start Credit", "Define Start Credit, please..."},
    {"DIALOGS", "Name Request", "Insert your name, you are in the position number"},

    {"ERRORS", "Corrupted File",
     "Cannot open file: it does not appear a valid Quintalor Game file!"},
    {"ERRORS", "Not Yet Implemented", "Feature not yet implemented!"},
    {"ERRORS", "Amount Too Large",
     "The amount is too large for the table: credit and win stay as they were."},
    {"ERRORS", "Settings Reset",
     "The settings file was damaged and has been set aside: Quintalor starts with the default "
     "settings."},
    {"ERRORS", "Settings Not Saved",
     "Cannot save the settings: the settings file could not be written."},

    {"ABOUT", "System 32", "For 32 bit Windows systems"},
    {"ABOUT", "Version", "Version"},
    {"ABOUT", "Translator", "Translator"},
    {"ABOUT", "Name", "Name"},
    {"ABOUT", "Last Update", "Last Update"},
}};

constexpr std::array<StringKey, 39> ExtraStringKeys = {{
    // The theme names, keyed by their English names.
    {"OPTIONS", "Default Flush", "Default Flush"},
    {"OPTIONS", "Classic Flush", "Classic Flush"},
    {"OPTIONS", "In The Ghetto", "In The Ghetto"},
    {"OPTIONS", "Natural Flush", "Natural Flush"},
    // The one entry of the Open and Save dialogs' type list.
    {"DIALOGS", "Game Filter", "Quintalor Game (*.qtg)"},
    // What the password window's "?" says: %1 MENU/Options, %2 OPTIONS/Securities,
    // %3 BUTTONS/OK, %4 BUTTONS/Cancel.
    {"DIALOGS", "Password Help",
     "The password lock guards the commands chosen in %1, page %2. Type the password set there "
     "and press %3; %4 leaves the command undone."},
    // A help page or licence the desktop could not show; the file's path follows.
    {"ERRORS", "Cannot Show File",
     "Cannot show the file: no program to open it was found. Open it by hand:"},

    // The About box's scrolling credits; names stay as they are.
    {"CREDITS", "Byline", "a five-card table by the Quintalor Team"},
    {"CREDITS", "Cast", "Cast"},
    {"CREDITS", "Dealer", "The Dealer"},
    {"CREDITS", "Dealer Quote", "\u201cCards up, chins up.\u201d"},
    {"CREDITS", "High Roller", "The High Roller"},
    {"CREDITS", "High Roller Quote", "\u201cDouble or nothing, always.\u201d"},
    {"CREDITS", "Pit Boss", "The Pit Boss"},
    {"CREDITS", "Pit Boss Quote", "\u201cThe house is watching you.\u201d"},
    {"CREDITS", "Game Engineering", "Game Engineering"},
    {"CREDITS", "Source Code", "Source Code by"},
    {"CREDITS", "Computer Graphic", "Computer Graphic by"},
    {"CREDITS", "Midi Music", "Midi Music by"},
    {"CREDITS", "Sound FX", "Sound FX by"},
    {"CREDITS", "Special Thanks", "Very Special Thanx To"},
    {"CREDITS", "Shuffler", "a.k.a. The Shuffler"},
    {"CREDITS", "Lucky Seven", "a.k.a. Lucky Seven"},
    {"CREDITS", "Thank You", "Thank you for playing!"},
    {"CREDITS", "River", "May the river be kind."},
    {"CREDITS", "Made Up", "All names and faces are made up."},
    {"CREDITS", "Rights", "All rights reserved."},

    // The words drawn into the pictures: the pay table's heading, the label
    // of the gamble's buttons, the level ("%1" its number), the buttons and
    // the HOLD marker.
    {"PICTURES", "Pays", "PAYS"},
    {"PICTURES", "Gamble", "DOUBLE"},
    {"PICTURES", "Level", "LEVEL %1"},
    {"PICTURES", "Bet", "BET"},
    {"PICTURES", "Deal", "DEAL"},
    {"PICTURES", "Raise", "RAISE"},
    {"PICTURES", "Take", "TAKE"},
    {"PICTURES", "Higher", "HI"},
    {"PICTURES", "Lower", "LO"},
    {"PICTURES", "Red", "RED"},
    {"PICTURES", "Black", "BLACK"},
    {"PICTURES", "Hold", "HOLD"},
}};

// An entry left empty would hand a null key to strcmp in FindText. Only the key and the default
// are checked, so a null section would pass here and still reach strcmp.
static_assert(EveryKeyFilled(StringKeys) && EveryKeyFilled(ExtraStringKeys));

namespace {

// The read limit of a profile-file value.
constexpr qsizetype MaxTextLength = 254;

// Starts out with the defaults, so Txt has an answer for each key even before the first
// LoadLanguage. The size is taken from the table, which keeps the two in step.
std::array<QString, StringKeys.size()> Texts = DefaultTexts(StringKeys);
std::array<QString, ExtraStringKeys.size()> ExtraTexts = DefaultTexts(ExtraStringKeys);

// A linear search that returns the address of the text at the index where section and key both
// match. The shared N makes the compiler refuse a text array whose length differs from its
// table's. The pointer leads into the live array, so the text behind it changes with the next
// load; Txt therefore copies it at once.
template <std::size_t N>
const QString* FindText(const std::array<StringKey, N>& keys, const std::array<QString, N>& texts,
                        const char* section, const char* key) {
    for (size_t i = 0; i < N; ++i) {
        // The match is exact, letter case included. The key is compared first because neighbouring
        // entries share their section, so the key usually settles it with one comparison.
        if (std::strcmp(keys[i].key, key) == 0 && std::strcmp(keys[i].section, section) == 0)
            return &texts[i];
    }
    // Not an error yet: Txt goes on to the second table after a miss in the first.
    return nullptr;
}

// Overwrites each slot, with the file's value or with the default, so no text of the language
// loaded before can survive in a key the new file lacks.
template <std::size_t N>
void ReadTexts(const QByteArray& file, const std::array<StringKey, N>& keys,
               std::array<QString, N>& texts) {
    for (size_t i = 0; i < N; ++i)
        texts[i] = LanguageText(file, keys[i].section, keys[i].key, keys[i].defaultText);
}

} // namespace

// Collects the words through Txt, so it returns whatever language the arrays hold at that moment;
// call it after they have been refilled. The level text is passed on with its "%1" still in place.
PictureWords WordsOfPictures() {
    const auto word = [](const char* key) { return Txt("PICTURES", key); };
    PictureWords w;
    w.pays = word("Pays");
    w.gamble = word("Gamble");
    w.level = word("Level");
    w.bet = word("Bet");
    w.deal = word("Deal");
    w.raise = word("Raise");
    w.take = word("Take");
    w.higher = word("Higher");
    w.lower = word("Lower");
    w.red = word("Red");
    w.black = word("Black");
    w.hold = word("Hold");
    return w;
}

// StringKeys is searched first, so a pair entered in both tables would be answered from there and
// its second entry never seen. The result is a copy and stays valid when another language is
// loaded, but it does not change with it: a window that keeps it must ask again.
QString Txt(const char* section, const char* key) {
    if (const QString* text = FindText(StringKeys, Texts, section, key)) return *text;
    if (const QString* text = FindText(ExtraStringKeys, ExtraTexts, section, key)) return *text;
    Q_ASSERT_X(false, "Txt", "unknown string key");
    return QString();
}

// Can be called again at any time to change the language: set LanguageFile first, since both the
// texts and the Qt translation are chosen by it.
void LoadLanguage() {
    // The file is read once and its values looked up in memory, with the
    // rules of ReadIniString. The empty LanguageFile names the STRINGS folder
    // itself, which reads as a missing file: every text takes its default.
    // A file that is no regular file or is too large reads as a missing one.
    const QByteArray bytes = ReadRegularFile(LanguageFilePath(LanguageFile)).bytes;
    ReadTexts(bytes, StringKeys, Texts);
    ReadTexts(bytes, ExtraStringKeys, ExtraTexts);
    // Has to follow both ReadTexts calls: the PICTURES keys live in the second table, so an
    // earlier call would hand over the words of the previous language.
    SetPictureWords(WordsOfPictures());
    LoadQtTranslations(LanguageFile);
}

// A value found in the file wins even when it is empty; only a missing key brings the default. The
// cut comes after decoding, so it counts QString characters and not bytes: a value of 300
// characters keeps its first 254. The default is not cut.
QString LanguageText(const QByteArray& file, const char* section, const char* key,
                     const char* defaultText) {
    const std::optional<QByteArray> value = profile::FindValue(file, section, key);
    return value ? FromAnsi(*value).left(MaxTextLength) : QString::fromUtf8(defaultText);
}

// Resets the texts and the picture words only. LanguageFile and an installed Qt translation stay
// as they are.
void ResetLanguage() {
    Texts = DefaultTexts(StringKeys);
    ExtraTexts = DefaultTexts(ExtraStringKeys);
    SetPictureWords(WordsOfPictures());
}

// Takes off four characters whatever they are, without looking for a dot: "A.LNG" gives "A", while
// "ENGLISH.LANG" gives "ENGLISH." with the dot. Below five characters nothing would be left for a
// name.
QString LanguageName(const QString& languageFile) {
    if (languageFile.size() < 5) return QString();
    return languageFile.left(languageFile.size() - 4);
}

// Only builds the path; whether the file exists shows when LoadLanguage reads it.
QString LanguageFilePath(const QString& languageFile) {
    return ResolveProgramPath(QStringLiteral("LANGUAGE/STRINGS/") + languageFile);
}
