#pragma once
// Checked arithmetic on the game's 16-bit quantities: a result outside
// -32768..32767 throws Overflow16 instead of wrapping.

#include <cstdint>
#include <stdexcept>

class Overflow16 : public std::overflow_error {
  public:
    Overflow16() : std::overflow_error("16-bit overflow") {}
};

inline int16_t Checked16(long long v) {
    if (v < INT16_MIN || v > INT16_MAX) throw Overflow16();
    return static_cast<int16_t>(v);
}
inline int16_t Add16(int16_t a, int16_t b) {
    return Checked16(static_cast<long long>(a) + b);
}
inline int16_t Sub16(int16_t a, int16_t b) {
    return Checked16(static_cast<long long>(a) - b);
}
inline int16_t Mul16(int16_t a, int16_t b) {
    return Checked16(static_cast<long long>(a) * b);
}
