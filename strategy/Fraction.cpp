/*
 * Moves a negative denominator's sign to the numerator, then divides out the gcd: 6/-4 becomes
 * -3/2.
 */
#include "strategy/Fraction.h"

#include <numeric>

namespace strategy {

Fraction Reduced(int64_t numerator, int64_t denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const int64_t g = std::gcd(numerator, denominator);
    // For 0/0, g is 0 and nothing is divided.
    return g > 1 ? Fraction{numerator / g, denominator / g} : Fraction{numerator, denominator};
}

} // namespace strategy
