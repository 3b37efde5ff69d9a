#pragma once
// An exact chance or value: a ratio of two whole numbers.

#include <cstdint>

namespace strategy {

struct Fraction {
    int64_t Numerator = 0;
    int64_t Denominator = 1;
    double Value() const { return double(Numerator) / double(Denominator); }
    friend bool operator==(const Fraction&, const Fraction&) = default;
};
// Numerator / denominator in lowest terms (denominator > 0).
Fraction Reduced(int64_t numerator, int64_t denominator);

} // namespace strategy
