// Where everything on a puzzle's page stands: the title lines above, the
// grid, and the clue cells beside and below it, as tov shows them.
#pragma once

#include "tovprint/paper.h"
#include "puzzles/puzzle.h"

namespace tovprint {

inline constexpr double TITLE_POINTS = 18;  // the title's type size
inline constexpr double LINE_POINTS = 11;   // the author and size line's
// The title lines take this much of the page's top, above the grid.
inline constexpr double HEADER_POINTS = 48;
// As on a page of a screen, a cell is never larger than 24 points (8.5 mm),
// so that a small puzzle does not fill the sheet with a few cells.
inline constexpr double MAX_CELL_POINTS = 24;

// In points, the page's top left corner the origin.
struct Sheet {
    double width = 0, height = 0;  // the page
    double cell = 0;               // the side of a cell, of the grid and of a clue
    double left = 0, top = 0;      // the grid's top left corner
    int cols = 0, rows = 0;
    int row_clue_cells = 0;        // the clue cells right of the grid in every row
    int col_clue_cells = 0;        // below the grid in every column
    double title_baseline = 0, line_baseline = 0;
    double thin = 0, heavy = 0;    // line widths
    double number_points = 0;      // the clue numbers' type size

    double clue_left(int k) const { return left + (cols + k) * cell; }  // row clue k's cell
    double clue_top(int k) const { return top + (rows + k) * cell; }    // column clue k's cell
};

// The largest cells that fit the puzzle and its clues within half-inch
// margins, on the paper upright or turned (a wide puzzle may take the page
// across), the grid and clues centred across the page under the title lines.
Sheet lay_out(const Puzzle& puzzle, const Paper& paper);

// Grid lines 0, 5, 10, ... and the last one, the border, are heavy.
constexpr bool heavy_line(int index, int count) { return index % 5 == 0 || index == count; }

}  // namespace tovprint
