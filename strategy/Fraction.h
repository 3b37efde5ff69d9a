#pragma once
// An exact chance or value: a ratio of two whole numbers.

#include <compare>
#include <cstdint>

namespace strategy {

struct Fraction {
    int64_t Numerator = 0;
    int64_t Denominator = 1;
    double Value() const { return double(Numerator) / double(Denominator); }

    // Exact comparisons by value, whatever the terms: 1/2 and 2/4 are equal.
    // Denominators are positive; the cross products are taken in 128 bits,
    // so any two fractions of 64-bit terms compare without overflow.
    friend std::weak_ordering operator<=>(const Fraction& a, const Fraction& b) {
        const __int128 left = __int128(a.Numerator) * b.Denominator;
        const __int128 right = __int128(b.Numerator) * a.Denominator;
        return left < right   ? std::weak_ordering::less
               : left > right ? std::weak_ordering::greater
                              : std::weak_ordering::equivalent;
    }
    friend bool operator==(const Fraction& a, const Fraction& b) { return (a <=> b) == 0; }
};
// Numerator / denominator in lowest terms (denominator > 0).
Fraction Reduced(int64_t numerator, int64_t denominator);

} // namespace strategy
