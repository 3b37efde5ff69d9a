#pragma once
// Numbers as the Advisor shows them, in the player's locale: credits with
// two decimals, percentages with one or two, chances as counts of the deck.
// A value that rounds to zero is shown as zero, never "-0.00" or "+0".

#include <QLocale>
#include <QString>
#include <cstdint>

namespace advisor {

// "0.79", "1,234.50" (the locale's separators).
QString Credits(const QLocale& locale, double credits);
// "+21", "-42", "0": a change of whole credits.
QString SignedCount(const QLocale& locale, int64_t change);
// share 0.908276 -> "90.83 %" with two decimals, "90.8 %" with one.
QString Percent(const QLocale& locale, double share, int decimals = 2);
// count of left in the deck, filled into pattern ("%1 of %2, %3"): "14 of
// 44, 31.8 %". A count of the deck is never reduced to a smaller fraction.
QString DeckChance(const QLocale& locale, const QString& pattern, int64_t count, int64_t left);
// once for 1, otherwise times with %1 filled: "once", "4 times".
QString Times(const QLocale& locale, int64_t n, const QString& once, const QString& times);

} // namespace advisor
