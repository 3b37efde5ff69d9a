/*
 * Does checked arithmetic on the raw count and converts it to whole numbers and text and back.
 * Operators throw when a result does not fit, while ParseLeading returns an empty optional.
 */
#include "rules/Currency.h"

#include <QLocale>
#include <stdexcept>

namespace {
// The overflow builtins return true when the exact result does not fit, so the throw comes before
// the wrapped r is used.
void ThrowIf(bool overflowed) {
    if (overflowed) throw std::overflow_error("currency overflow");
}
} // namespace

Currency Currency::operator+(Currency o) const {
    int64_t r;
    ThrowIf(__builtin_add_overflow(m_raw, o.m_raw, &r));
    return Currency(r);
}

Currency Currency::operator-(Currency o) const {
    int64_t r;
    ThrowIf(__builtin_sub_overflow(m_raw, o.m_raw, &r));
    return Currency(r);
}

Currency Currency::operator*(int64_t k) const {
    int64_t r;
    ThrowIf(__builtin_mul_overflow(m_raw, k, &r));
    return Currency(r);
}

int64_t Currency::RoundedAwayFromZero() const {
    // Division truncates towards zero: -12.5 is raw -125000, giving whole -12 and rest -5000,
    // which rounds to -13.
    const int64_t whole = m_raw / Scale, rest = m_raw % Scale; // rest has the sign of m_raw
    if (rest >= Scale / 2) return whole + 1;
    if (rest <= -Scale / 2) return whole - 1;
    return whole;
}

int64_t Currency::RoundedToEven() const {
    int64_t whole = m_raw / Scale, rest = m_raw % Scale;
    const int64_t half = Scale / 2;
    // An exact half moves only an odd whole: 12.5 stays 12, 13.5 becomes 14.
    if (rest > half || (rest == half && (whole % 2 != 0))) return whole + 1;
    if (rest < -half || (rest == -half && (whole % 2 != 0))) return whole - 1;
    return whole;
}

QString Currency::Format() const {
    QLocale locale;
    locale.setNumberOptions(QLocale::DefaultNumberOptions); // grouping on
    return locale.toString(static_cast<qlonglong>(RoundedAwayFromZero()));
}

QString Currency::ToPlainText() const {
    const bool negative = m_raw < 0;
    // Work on the magnitude as unsigned so INT64_MIN has one too.
    const uint64_t mag = negative ? 0 - static_cast<uint64_t>(m_raw) : static_cast<uint64_t>(m_raw);
    QString text = QString::number(mag / Scale);
    uint64_t frac = mag % Scale;
    if (frac != 0) {
        // Padding keeps the leading zeros of the fraction: raw 125 gives "0125", so the text is
        // "0.0125".
        QString digits = QString::number(frac).rightJustified(4, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLatin1Char('.') + digits;
    }
    return negative ? QLatin1Char('-') + text : text;
}

std::optional<Currency> Currency::ParseLeading(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    __int128 whole = 0;
    bool any = false;
    // The limit is 2^63, the magnitude of INT64_MIN. Testing it after each digit also keeps whole
    // far from overflowing 128 bits.
    const __int128 limit = static_cast<__int128>(INT64_MAX) + 1;
    // isDigit also accepts digits of other scripts, for which subtracting '0' would give a wrong
    // value.
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        whole = whole * 10 + (text[i].unicode() - '0');
        if (whole * Scale > limit) return std::nullopt;
        any = true;
        ++i;
    }
    int64_t frac = 0;
    int fracDigits = 0;
    bool roundUp = false;
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            const int d = text[i].unicode() - '0';
            if (fracDigits < 4) {
                frac = frac * 10 + d;
                ++fracDigits;
            } else if (fracDigits == 4) {
                // The fifth decimal alone decides the rounding; later ones are read and ignored.
                roundUp = d >= 5;
                ++fracDigits;
            }
            any = true;
            ++i;
        }
    }
    if (!any) return Currency();
    // Scales a short fraction to four places: the 5 of "12.5" becomes 5000.
    while (fracDigits < 4) {
        frac *= 10;
        ++fracDigits;
    }
    // Rounding before the sign is applied takes halves away from zero, and a carry reaches the
    // whole part: 0.99995 gives 9999 + 1, exactly one unit.
    __int128 raw = whole * Scale + frac + (roundUp ? 1 : 0);
    if (negative) raw = -raw;
    // The fraction or the rounding can still pass the limit, and 2^63 itself fits only when
    // negative.
    if (raw > INT64_MAX || raw < INT64_MIN) return std::nullopt;
    return Currency(static_cast<int64_t>(raw));
}
