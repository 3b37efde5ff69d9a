#pragma once
// The picture themes, one row each. A theme draws five pictures from its base
// number: the table, the winning-row bar, the card back and the held and
// not-held markers, in its look and its colours (PictureThemes.cpp).

#include <array>
#include <cstddef>
#include <cstdint>

// The surface and the card-back pattern a theme draws.
enum class ThemeLook : int8_t { Felt, FramedFelt, Street, Garden };

// Colours as 0xAARRGGBB.
struct ThemeColours {
    uint32_t trim, trimLight;
    uint32_t panelDark, panelLight;
    uint32_t highlight;
    uint32_t holdLit, holdDark;
    uint32_t backA, backB;
};

struct ThemeInfo {
    int16_t base;
    const char* name; // in English, the OPTIONS key of the name the options dialog lists
    ThemeLook look;
    ThemeColours colours;
};

inline constexpr std::array<ThemeInfo, 4> Themes{{
    {101,
     "Default Flush",
     ThemeLook::Felt,
     {0xFFD6AC3A, 0xFFFAE082, 0xD7082C16, 0xFFECEED6, 0xFF885600, 0xFFFFDC3C, 0xFF284028,
      0xFF16683C, 0xFF0A3C22}},
    {111,
     "Classic Flush",
     ThemeLook::FramedFelt,
     {0xFFC49648, 0xFFF0D296, 0xDC280A0A, 0xFFF2E6CC, 0xFFA83C12, 0xFFFF963C, 0xFF46241E,
      0xFF96141E, 0xFF5A0810}},
    {121,
     "In The Ghetto",
     ThemeLook::Street,
     {0xFFFF3CAA, 0xFF78FF78, 0xE10E0E12, 0xFFDADAD2, 0xFF1C6E10, 0xFF5AFF50, 0xFF28282E,
      0xFF1C1C22, 0xFF461038}},
    {131,
     "Natural Flush",
     ThemeLook::Garden,
     {0xFF6EA03C, 0xFFC8EC96, 0xD72C1E10, 0xFFF4ECD2, 0xFF486812, 0xFFAAE650, 0xFF3C3824,
      0xFF468C32, 0xFF785028}},
}};

// The row of the theme with this base number, or -1.
constexpr int ThemeIndex(int base) {
    for (std::size_t i = 0; i < Themes.size(); ++i)
        if (Themes[i].base == base) return int(i);
    return -1;
}
