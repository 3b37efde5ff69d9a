#pragma once
// Five cards as players write them, "9s Ts Js 2d 2c", as card numbers.
#include "rules/mdlCards.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

inline std::array<int16_t, 5> ParseHand(const QString& text) {
    std::array<int16_t, 5> cards{};
    const QStringList names = text.split(' ');
    for (int i = 0; i < 5; ++i)
        cards[i] = ParseCardName(names[i].toStdString());
    return cards;
}
