// Clue numbers as 8 x 8 fill patterns: two digit tables and the 100 patterns
// composed from them once.
#pragma once

#include <array>
#include <cstdint>

namespace screen {

using Glyph = std::array<std::uint8_t, 8>;  // row 0 at the top, bit 7 leftmost

// Digits 0 to 9 in the low four bits (columns 4 to 7), digit d at 8d.
inline constexpr std::array<std::uint8_t, 80> onesglyph = {
    0x00, 0x0F, 0x09, 0x09, 0x09, 0x09, 0x09, 0x0F,  // 0
    0x00, 0x06, 0x02, 0x02, 0x02, 0x02, 0x02, 0x07,  // 1
    0x00, 0x0F, 0x01, 0x01, 0x0F, 0x08, 0x08, 0x0F,  // 2
    0x00, 0x0F, 0x01, 0x01, 0x0F, 0x01, 0x01, 0x0F,  // 3
    0x00, 0x09, 0x09, 0x09, 0x0F, 0x01, 0x01, 0x01,  // 4
    0x00, 0x0F, 0x08, 0x08, 0x0F, 0x01, 0x01, 0x0F,  // 5
    0x00, 0x0F, 0x08, 0x08, 0x0F, 0x09, 0x09, 0x0F,  // 6
    0x00, 0x0F, 0x09, 0x09, 0x01, 0x01, 0x01, 0x01,  // 7
    0x00, 0x0F, 0x09, 0x09, 0x0F, 0x09, 0x09, 0x0F,  // 8
    0x00, 0x0F, 0x09, 0x09, 0x0F, 0x01, 0x01, 0x0F,  // 9
};

// The same digits in the high four bits (columns 0 to 3).
inline constexpr std::array<std::uint8_t, 80> tensglyph = [] {
    std::array<std::uint8_t, 80> t{};
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = static_cast<std::uint8_t>(onesglyph[i] << 4);
    return t;
}();

// Entry n is the pattern of the number n; zero until makenumpat has run.
extern std::array<Glyph, 100> numpat;

void makenumpat();
// The block of number n with its top left corner at (x, y), lit pixels in
// colour 7 and the rest in colour 0. A number outside 0 to 99 is a blank block.
void drawnum(std::int16_t n, std::int16_t x, std::int16_t y);

}  // namespace screen
