/*
 * Gives the Advisor's controls their words in the player's language. A fixed table pairs each key
 * with an English default, and a second array of the same length holds the text in use at the same
 * index. That array starts out as the defaults, and a load then replaces the whole of it from the
 * language file's own section. A lookup goes by key and hands out a copy, so a control that
 * already shows a text must be given it again after a load. The texts in use have no lock: a load
 * and a lookup must not run at once on two threads.
 */
#include "advisor/AdvisorTexts.h"

#include "language/mdlLanguage.h"
#include "storage/FileAccess.h"

#include <cstring>

namespace advisor {

// %1, %2 ... stand for the numbers filled in.
constexpr std::array<AdvisorTextKey, 121> AdvisorTextKeys = {{
    {"Advisor", "Advisor"},
    {"Open Advisor", "Open the Advisor (F2)"},
    {"Close Advisor", "Close the Advisor (F2)"},
    {"Hand Page", "Hand"},
    {"Gamble Page", "Gamble"},
    {"Statistics Page", "Statistics"},
    {"Charts Page", "Charts"},
    {"History Page", "History"},
    {"Strategy Page", "Strategy"},
    {"Mistakes Only", "Mistakes only"},
    {"Mistake Log", "Mistake log"},
    {"Strategy Chart", "Strategy chart"},
    {"Line", "Line"},
    {"Met", "Met"},
    {"Wrong", "Wrong"},
    {"Cost", "Cost"},
    {"Final", "Final hand"},
    {"Close", "Close"},
    {"Rank", "Rank"},
    {"Hold", "Hold"},
    {"Value", "Value"},
    {"Draw Five", "Draw five new cards"},
    {"Waiting Deal", "Deal a hand: the Advisor shows the value of every hold."},
    {"Holds At Bet", "Value of each hold in credits, at a bet of %1"},
    {"Best Hold", "Best: %1"},
    {"Best Holds Tie", "%1 holds are equally best"},
    {"Your Hold", "Your hold: %1"},
    {"Your Hold Best", "a best hold."},
    {"Your Hold Costs", "it costs %1 credits against the best."},
    {"Verdict Best", "Last hand: you held %1, a best hold. Final hand: %2."},
    {"Verdict Costs",
     "Last hand: the best was %1, you held %2: it cost %3 credits. Final hand: %4."},
    {"Verdict", "Verdict"},
    {"Best Marker", "BEST"},
    {"Warn", "Warn me before I draw a hold that is not the best"},
    {"Digit Keys", "Hold cards with the digit keys 1 to 5"},
    {"Warning", "Not the best hold: it costs %1 credits. Press DEAL again to draw anyway."},
    {"Gamble Waiting", "Win a hand: the Advisor shows the chances of the gamble."},
    {"Cards Seen", "Cards seen: %1, left in the deck: %2"},
    {"Next Guess", "The next guess wins with"},
    {"Higher", "HIGHER"},
    {"Lower", "LOWER"},
    {"Equal Is Lower", "(equal counts as lower)"},
    {"Red", "RED"},
    {"Black", "BLACK"},
    {"Reference To Come", "The first RAISE deals the card to compare with."},
    {"Advice Guess", "Advice: guess %1."},
    {"Advice Either", "Advice: both guesses are as good."},
    {"Advice Run", "Equal on the next card; %1 wins more over the %2 guesses left: %3 against %4."},
    {"Deck Chance", "%1 of %2, %3"},
    {"Gamble Value",
     "Gambling this win %1 times with the best guesses wins %2 times the win with a "
     "chance of %3: worth %4 times the win."},
    {"Gamble Value Once", "Gambling this win once with the best guess wins 2 times the win with a "
                          "chance of %1: worth %2 times the win."},
    {"No Gamble Left", "No guess is left: TAKE the win."},
    {"Hands Axis", "hands"},
    {"Hands", "Hands"},
    {"Staked", "Staked"},
    {"Paid", "Paid by the draws"},
    {"Held Return", "Return of the holds played"},
    {"Return", "Return"},
    {"Exact Return", "Return of perfect play"},
    {"Lost", "Value lost to mistakes"},
    {"Mistakes", "Mistakes"},
    {"Too Few", "Held too few cards"},
    {"Too Many", "Held too many cards"},
    {"Other Cards", "Held the wrong cards"},
    {"Wrong Guess", "Took the weaker gamble guess"},
    {"Gamble", "Gamble: right guesses"},
    {"Hand", "Hand"},
    {"Count", "Count"},
    {"Expected", "Expected"},
    {"Nothing", "No win"},
    {"Reset", "Reset"},
    {"Reset Question", "Clear the Advisor's statistics and start a new session?"},
    {"Damaged", "The Advisor's statistics file was damaged. The statistics start afresh."},
    {"No Charts", "The charts are not available in this installation."},
    {"Damaged Not Kept",
     "The Advisor's statistics file was damaged and could not be kept. The statistics start "
     "afresh."},
    {"Cannot Save",
     "The Advisor's statistics cannot be saved. They are counted until the Advisor closes."},
    // The strategy chart's lines (ChartWording): a made hand, the shapes
    // kept, so many cards (%1) to a hand with its rank sets (%2) or its ways.
    {"Chart Top Straight Flush", "top straight flush"},
    {"Chart Straight Flush", "straight flush"},
    {"Chart Four Of A Kind", "four of a kind"},
    {"Chart Full House", "full house"},
    {"Chart Flush", "flush"},
    {"Chart Straight", "straight"},
    {"Chart Three Of A Kind", "three of a kind"},
    {"Chart Two Pair", "two pair"},
    {"Chart Pair", "a pair"},
    {"Chart Four With Kicker", "four of a kind, kicker kept"},
    {"Chart Three With Kicker", "three of a kind and a kicker"},
    {"Chart Three With Two", "three of a kind and two others kept"},
    {"Chart Two Pair With Kicker", "two pair, kicker kept"},
    {"Chart Pair With One", "a pair and one other card"},
    {"Chart Pair With Two", "a pair and two other cards"},
    {"Chart Pair With Three", "a pair and three other cards"},
    {"Chart Open Straight", "4 to an open straight"},
    {"Chart Inside Straight", "4 to an inside straight"},
    {"Chart Draw Five", "nothing: draw five"},
    {"Chart Five Unpaid", "keep five unpaid cards"},
    {"Chart Unrelated", "%1 unrelated cards"},
    {"Chart Cards With Pair", "%1 cards with a pair"},
    {"Chart To Top Straight Flush", "%1 to a top straight flush"},
    {"Chart To Straight Flush", "%1 to a straight flush"},
    {"Chart To Straight", "%1 to a straight"},
    {"Chart To Flush", "%1 to a flush"},
    {"Chart Named", "%1: %2"},
    {"Chart One Way", "1 way"},
    {"Chart Ways", "%1 ways"},
    {"Chart Of The Top", "%1 to the top"},
    {"Chart Single", "a single %1"},
    {"Chart Jack", "jack"},
    {"Chart Queen", "queen"},
    {"Chart King", "king"},
    {"Chart Ace", "ace"},
    {"Chart Or", "or"},
    {"Chart Alone In Suit", "%1, no other card of its suit"},
    {"Gamble Risked", "Stakes risked"},
    {"Gamble Won", "Won"},
    {"Gamble Lost", "Lost"},
    {"Guesses Right", "%1 of %2"},
    {"Gambled Return", "Return of perfect play with the gamble"},
    // The table's gamble mode, the name of the setting MaxRaise and its value.
    {"Gamble Setting", "%1, %2 %3"},
    {"Gamble Setting As Two", "%1, %2 1 (plays as 2)"},
    {"Computing", "being computed\u2026"},
}};

// The table's length is written by hand, here and in the header. With fewer rows than that the
// rest would still compile, as null keys, and the strcmp in AdvisorText must not be given a null.
static_assert(EveryKeyFilled(AdvisorTextKeys));

namespace {

// The section of the language file that is searched for every key of the table.
const char* const Section = "ADVISOR";

// Entry i belongs to AdvisorTextKeys[i]. Filled with the defaults at the start, so AdvisorText has
// an answer before any language file is read; the key table is constexpr and so exists before this
// array is built.
std::array<QString, AdvisorTextKeys.size()> Texts = DefaultTexts(AdvisorTextKeys);
// Empty until the first load, which tells a caller that the texts are still the built-in ones.
QString LoadedFrom;

} // namespace

// Walks the table and compares the characters of the key, not its address, so any string with the
// same spelling finds its text. Upper and lower case count as different: "hand" does not find
// "Hand".
QString AdvisorText(const char* key) {
    for (size_t i = 0; i < AdvisorTextKeys.size(); ++i)
        if (std::strcmp(AdvisorTextKeys[i].key, key) == 0) return Texts[i];
    // Reached only when no row matched. A debug build stops here; in a release build the assertion
    // is gone and the caller gets an empty string.
    Q_ASSERT_X(false, "AdvisorText", "unknown text key");
    return QString();
}

// The file is read once and its bytes are searched for each key. Every entry is assigned anew,
// with the default passed along for a key the section lacks, so no text of the former language is
// left among the new ones.
void LoadAdvisorTexts(const QString& languageFile) {
    const QByteArray bytes = ReadRegularFile(LanguageFilePath(languageFile)).bytes;
    for (size_t i = 0; i < AdvisorTextKeys.size(); ++i)
        Texts[i] =
            LanguageText(bytes, Section, AdvisorTextKeys[i].key, AdvisorTextKeys[i].defaultText);
    // The name is kept as it was given, not as a path, because the window compares it with the
    // name in the table's snapshot. It is set whatever the read brought, so a file that gives no
    // texts is not read again at each comparison.
    LoadedFrom = languageFile;
}

QString AdvisorTextsLanguage() {
    return LoadedFrom;
}

} // namespace advisor
