#pragma once
// The picture themes, one row each. A theme draws five pictures from its base
// number: the table, the winning-row bar, the card back and the held and
// not-held markers (its colours and surfaces: PictureThemes.cpp).

#include <array>
#include <cstddef>
#include <cstdint>

struct ThemeInfo {
    int16_t base;
    const char* name; // as the options dialog lists it
};

inline constexpr std::array<ThemeInfo, 4> Themes{{{101, "Default Flush"},
                                                  {111, "Classic Flush"},
                                                  {121, "In The Ghetto"},
                                                  {131, "Natural Flush"}}};

// The row of the theme with this base number, or -1.
constexpr int ThemeIndex(int base) {
    for (std::size_t i = 0; i < Themes.size(); ++i)
        if (Themes[i].base == base) return int(i);
    return -1;
}
