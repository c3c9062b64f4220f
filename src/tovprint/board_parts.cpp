#include "tovprint/board_parts.h"

#include <cmath>
#include <cstdlib>

namespace tovprint {

namespace {

// The ranges `lines` is cut into, at most `most` lines each.
std::vector<LineRange> cut(int lines, int most)
{
    const int parts = (lines + most - 1) / most;
    std::vector<LineRange> ranges;
    int first = 0;
    for (int i = 1; i <= parts; ++i) {
        // What is left is shared evenly among the parts left.
        int end = first + static_cast<int>(std::lround(static_cast<double>(lines - first) / (parts - i + 1)));
        // A cut on a heavy line keeps the board's blocks of five whole
        // across the pages, when both sides still fit and the parts stay
        // near even: the cut moves by no more than a fifth of a part.
        const int snapped = (end + 2) / 5 * 5;
        const bool near = 5 * std::abs(snapped - end) * parts <= lines;
        if (i < parts && near && snapped > first && snapped - first <= most && lines - snapped <= (parts - i) * most)
            end = snapped;
        ranges.push_back({first, end - first});
        first = end;
    }
    return ranges;
}

}  // namespace

int lines_that_fit(double extent, double clues, double cell)
{
    if (!(cell > 0) || !(extent > clues))
        return 0;
    // A hair of slack, so that a board that fits exactly is not cut for a
    // rounding error.
    const double lines = std::floor((extent - clues) / cell + 1e-9);
    return lines > 1e6 ? 1000000 : static_cast<int>(lines);
}

std::vector<BoardPart> board_parts(int cols, int rows, const PartRoom& room)
{
    const int most_cols = lines_that_fit(room.width, room.row_clues, room.cell);
    const int most_rows = lines_that_fit(room.height, room.col_clues, room.cell);
    if (cols <= 0 || rows <= 0 || most_cols == 0 || most_rows == 0)
        return {};
    const std::vector<LineRange> across = cut(cols, most_cols), down = cut(rows, most_rows);
    std::vector<BoardPart> parts;
    for (std::size_t d = 0; d < down.size(); ++d)
        for (std::size_t a = 0; a < across.size(); ++a)
            parts.push_back({across[a], down[d], static_cast<int>(a), static_cast<int>(d)});
    return parts;
}

}  // namespace tovprint
