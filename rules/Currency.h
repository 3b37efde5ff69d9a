#pragma once
// Money: a signed 64-bit count of 1/10,000 credit units. Sums, differences
// and products with whole numbers are exact; comparisons compare the raw counts.

#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

class Currency {
  public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency FromRaw(int64_t raw) { return Currency(raw); }
    static constexpr Currency FromUnits(int64_t units) { return Currency(units * Scale); }
    // Parses the leading decimal number of text, with a point as the decimal
    // sign ("12.5abc" -> 12.5, "abc" -> 0). Digits past the fourth decimal are
    // rounded half away from zero. std::nullopt when the number does not fit.
    static std::optional<Currency> ParseLeading(QStringView text);

    constexpr int64_t Raw() const { return m_raw; }
    constexpr bool IsZero() const { return m_raw == 0; }

    // Throw std::overflow_error when the result leaves the 64-bit range.
    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator*(int64_t k) const;
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }

    constexpr auto operator<=>(const Currency&) const = default;

    // Rounded to a whole number, halves away from zero ("#,##0").
    int64_t RoundedAwayFromZero() const;
    // Rounded to a whole number, halves to the even number (banker's rounding).
    int64_t RoundedToEven() const;
    // "#,##0" with the locale's group separator: 1500 -> "1,500", 12.5 -> "13".
    QString Format() const;
    // Plain decimal with a point before any fraction, no grouping, no
    // trailing zeros: 50 -> "50", 12.5 -> "12.5", -0.25 -> "-0.25".
    QString ToPlainText() const;

  private:
    constexpr explicit Currency(int64_t raw) : m_raw(raw) {}
    int64_t m_raw = 0;
};
