// The board on the graphics screen: grid, cell squares, clue blocks beside
// and below it, and the dimmed palette when editing ends. One cell is 8 x 8
// pixels with the board's top left corner at the screen's origin.
#pragma once

#include <cstdint>

namespace screen {

inline constexpr int CELLSIZE = 8;

// Colours of the drawing.
inline constexpr int GRIDCOLOUR = 1;
inline constexpr int NUMBERCOLOUR = 7;

void gridlines(std::int16_t rows, std::int16_t cols);
// Callers pass twice the cell's state as the colour.
void drawcell(std::int16_t colour, std::int16_t col, std::int16_t row);
void drawcells();
void blankcells();
// Clues derived from a picture: every line shows at least its slot 0.
void drawcolclues();
void drawrowclues();
// Clues read from a clue file: a line stops at its first 0, so an empty
// list shows nothing.
void drawfileclues();
void dimpalette();

}  // namespace screen
