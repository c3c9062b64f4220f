// The machine the program runs on: graphics plane and palette, the text
// screen over it, the keyboard buffer and the mouse. Both hosts drive this
// one state; the program reaches it only through graphics.h and dos.h.
#pragma once

#include <array>
#include <cstdint>
#include <deque>

#include "system/screen_image.h"

namespace plat {

inline constexpr int TEXT_COLUMNS = 80;
inline constexpr int TEXT_LINES = 25;

// Which part of a character a text cell holds.
enum class Half : std::uint8_t { single, lead, trail };

struct TextCell {
    std::uint8_t byte = ' ';
    Half half = Half::single;
};

struct Machine {
    ScreenImage screen;
    std::array<std::array<TextCell, TEXT_COLUMNS>, TEXT_LINES> text{};
    int cursor_line = 0;
    int cursor_column = 0;

    std::deque<std::uint8_t> keys;  // byte codes typed and not yet taken

    int mouse_x = 0;
    int mouse_y = 0;
    bool left_down = false;
    bool right_down = false;
    bool mouse_driver = true;  // false: function 0 answers 0
    bool pointer_shown = false;

    // Bumped on every change, so a host presents only what changed.
    std::uint64_t screen_version = 0;
    std::uint64_t text_version = 0;
};

Machine& machine();

}  // namespace plat
