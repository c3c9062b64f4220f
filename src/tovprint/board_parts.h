// How a board too large for a page at its cell is cut into parts, each
// printed on a page of its own with its own row clues at the left and column
// clues on top, as a large map is cut over the pages of an atlas. Pure
// arithmetic: the PDF's pages and the browser's print of the web page lay
// out the same parts from it.
#pragma once

#include <vector>

namespace tovprint {

// The lines `first` to `first + count - 1` of one direction, from 0.
struct LineRange {
    int first = 0, count = 0;
    int end() const { return first + count; }
    bool operator==(const LineRange&) const = default;
};

struct BoardPart {
    LineRange cols, rows;
    int across = 0, down = 0;  // the part's column and row in the map of parts, from 0
    bool operator==(const BoardPart&) const = default;
};

// Everything in one unit (points on paper, CSS pixels in a browser): the
// area a part may take (the page within its margins, less the lines above
// the board), the side of a cell, how far the row clues reach left of the
// grid and how far the column clues reach above it.
struct PartRoom {
    double width = 0, height = 0;
    double cell = 0;
    double row_clues = 0, col_clues = 0;
};

// The parts of a board of `cols` x `rows` cells, in reading order: left to
// right, then down. A board that fits is one part; otherwise each direction
// is cut into the fewest parts that fit, as even as they can be, each cut
// on a multiple of 5 (a heavy line of the whole board) where the parts
// still fit. Empty when not one cell fits beside the clues, or the board
// has no cells.
std::vector<BoardPart> board_parts(int cols, int rows, const PartRoom& room);

// How many lines of one direction a part holds at most: the cells that fit
// in `extent` after `clues`; 0 when none does.
int lines_that_fit(double extent, double clues, double cell);

}  // namespace tovprint
