#include "screen/glyphs.h"

#include "platform/graphics.h"

namespace screen {

std::array<Glyph, 100> numpat{};

void makenumpat()
{
    for (int t = 0; t < 10; ++t)
        for (int o = 0; o < 10; ++o)
            for (int k = 0; k < 8; ++k) {
                std::uint8_t ones = onesglyph[8 * o + k];
                // A one-digit number stands centred in columns 2 to 5.
                numpat[10 * t + o][k] = t == 0 ? static_cast<std::uint8_t>(ones << 2)
                                               : static_cast<std::uint8_t>(tensglyph[8 * t + k] | ones);
            }
}

void drawnum(std::int16_t n, std::int16_t x, std::int16_t y)
{
    static constexpr Glyph blank{};
    const Glyph& pattern = (n >= 0 && n < 100) ? numpat[n] : blank;
    setfillpattern(reinterpret_cast<const char*>(pattern.data()), 7);
    bar(x, y, x + 7, y + 7);
}

}  // namespace screen
