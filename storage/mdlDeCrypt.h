#pragma once
// Hex text: each character as two upper-case hex digits of its Windows-1252 code.

#include "rules/Currency.h"

#include <QString>
#include <cstdint>

QString TextToHex(const QString& text);
// A number in plain decimals: no grouping, a point before any fraction,
// whatever the locale.
QString TextToHex(Currency value);
QString HexToText(const QString& hex);
int16_t HexByteValue(const QString& digits);

// The maker text, held only in its hex form.
inline constexpr char MakerTextHex[] = "5175696E74616C6F72205465616D";
QString MakerText();
