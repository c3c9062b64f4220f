// The icon as coloured rectangles on a square canvas of 16 x 16 cells of
// 8 x 8 units: the board's picture as the program shows it, the grid and
// the cells, with the clue numbers beside and below.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int ICON_CELL = 8;                   // units a cell, as the screen's pixels
inline constexpr int ICON_CELLS = 16;                 // cells across the canvas
inline constexpr int ICON_UNITS = ICON_CELL * ICON_CELLS;
inline constexpr int ICON_CORNER = 12;                // radius of the plate's rounded corners

struct IconColour {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const IconColour&) const = default;
};

struct IconRect {
    int x = 0, y = 0, w = 0, h = 0;  // in units, from the canvas's top left
    IconColour colour;
};

// How much of the screen the icon keeps. The screen's lines and glyph pixels
// are a unit wide, so they only show where a unit is at least a pixel; a
// smaller icon shows each cell and each clue number as one block of colour.
enum class IconDetail { screen, blocks };

// The plate (black, rounded) and the colours drawn on it.
inline constexpr IconColour ICON_PLATE{0, 0, 0};
inline constexpr IconColour ICON_GRID{0, 0, 204};
inline constexpr IconColour ICON_FILLED{0, 204, 0};
inline constexpr IconColour ICON_CLUE{187, 187, 187};
// At block detail: an empty cell black with the grid's share of blue, and a
// clue number dimmer than its glyph's ink, which lights only part of a block.
inline constexpr IconColour ICON_EMPTY_BLOCK{0, 0, 64};
inline constexpr IconColour ICON_CLUE_BLOCK{119, 119, 119};

// The rectangles, in drawing order, for the picture in `board` with its
// clues derived. False with a message in `error` when the picture and its
// clues, with a cell of margin all round, do not fit the canvas.
bool iconrects(IconDetail detail, std::vector<IconRect>& rects, std::string& error);
