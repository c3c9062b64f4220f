// The window's picture: the graphics plane in its palette's colours with the
// text screen laid over it, as 640 x 400 ARGB pixels.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/window_font.h"

namespace plat {

// A cell holding a character is drawn opaque: white strokes on black, so
// text stays readable wherever it lies on the board. Blank cells show the
// graphics.
inline constexpr std::uint32_t TEXT_INK = 0xFFFFFFFF;
inline constexpr std::uint32_t TEXT_PAPER = 0xFF000000;

struct TextPosition {
    int line = 0;
    int column = 0;
    bool operator==(const TextPosition&) const = default;
};

// What the window shows over the text screen without its being part of it.
struct Overlay {
    // An underline in the cell it names, while the program reads a line.
    std::optional<TextPosition> cursor;
    // The input method's text being composed (UTF-8), shown underlined at
    // the text screen's cursor until it is committed.
    std::string composition;
    bool operator==(const Overlay&) const = default;
};

class ScreenRenderer {
public:
    explicit ScreenRenderer(const Font& font);

    // Fills `argb` (SCREEN_WIDTH * SCREEN_HEIGHT pixels, row by row).
    void compose(const Machine& m, std::uint32_t* argb, const Overlay& overlay = {});

private:
    char32_t decode(std::uint8_t lead, std::optional<std::uint8_t> trail);
    void draw_character(std::uint32_t* argb, int line, int column, int cells, char32_t c) const;
    void draw_composition(std::uint32_t* argb, TextPosition at, const std::string& utf8) const;

    const Font& font_;
    // Decoded characters by Shift-JIS code; NOT_DECODED until first seen.
    std::vector<char32_t> double_codes_;
    std::array<char32_t, 256> single_codes_;
};

// A palette entry as an opaque ARGB pixel.
std::uint32_t argb_of(Level level);

}  // namespace plat
