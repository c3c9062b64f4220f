// GNU Unifont glyphs from a .hex file, for drawing the text screen.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct Glyph {
    std::uint8_t width = 0;            // 8 or 16; 0: no glyph for this character
    std::array<std::uint16_t, 16> rows{};  // bit 15 is the leftmost pixel
    bool lit(int x, int y) const { return (rows[y] >> (15 - x)) & 1; }
};

// The Basic Multilingual Plane's glyphs: 8 x 16 or 16 x 16 each.
class Font {
public:
    // False, with a message naming the file (and the line at fault), when the
    // file cannot be read or is not a Unifont .hex file.
    bool load(const std::string& path, std::string& error);
    // Null when the font has no glyph for the character.
    const Glyph* find(char32_t c) const;

private:
    std::vector<Glyph> glyphs_;
};

// TOV_FONT, or the Japanese Unifont where Debian installs it.
std::string font_path();

}  // namespace plat
