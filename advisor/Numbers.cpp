/*
 * Formats numbers in the given locale; credits and percentages both go through Fixed, so they
 * round to zero alike.
 */
#include "advisor/Numbers.h"

#include <cmath>

namespace advisor {

namespace {

QString Fixed(const QLocale& locale, double value, int decimals) {
    // With two decimals the scale is 100, so -0.004 gives 0.4, below 0.5, and prints as plain
    // zero, as infinities and NaN do.
    const double scale = std::pow(10.0, decimals);
    // What rounds to zero shows as zero, whatever its sign.
    if (!std::isfinite(value) || std::abs(value) * scale < 0.5) value = 0.0;
    return locale.toString(value, 'f', decimals);
}

} // namespace

QString Credits(const QLocale& locale, double credits) {
    return Fixed(locale, credits, 2);
}

QString SignedCount(const QLocale& locale, int64_t change) {
    // Formatted without a sign, so that the locale's own sign can go in front and zero gets none.
    const QString digits = locale.toString(qlonglong(change < 0 ? -change : change));
    if (change == 0) return digits;
    return (change > 0 ? locale.positiveSign() : locale.negativeSign()) + digits;
}

QString Percent(const QLocale& locale, double share, int decimals) {
    return Fixed(locale, share * 100.0, decimals) + QStringLiteral(" %");
}

QString DeckChance(const QLocale& locale, const QString& pattern, int64_t count, int64_t left) {
    // An empty deck gives a share of 0 instead of dividing by zero; 14 of 44 gives 0.318, shown as
    // 31.8 %.
    const double share = left > 0 ? double(count) / double(left) : 0.0;
    return pattern.arg(locale.toString(qlonglong(count)), locale.toString(qlonglong(left)),
                       Percent(locale, share, 1));
}

QString Times(const QLocale& locale, int64_t n, const QString& once, const QString& times) {
    return n == 1 ? once : times.arg(locale.toString(qlonglong(n)));
}

} // namespace advisor
