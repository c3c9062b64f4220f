// Square windows laid over a board, each overlapping its neighbours by
// half, the last ones in a row or column moved in to end at the board's
// edge, so that together they cover every cell.
#pragma once

#include <vector>

namespace solver {

struct Window {
    int left = 0;
    int top = 0;
    int side = 0;

    bool holds(int row, int col) const { return row >= top && row < top + side && col >= left && col < left + side; }
};

std::vector<Window> windowsof(int width, int height, int side);

}  // namespace solver
