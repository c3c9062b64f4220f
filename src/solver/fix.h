// Mending a picture whose clues fit more than one picture: the nearest
// picture whose clues fit it alone, with the fewest cells changed.
#pragma once

#include <optional>
#include <vector>

#include "solver/solve.h"

namespace solver {

struct CellChange {
    int col = 0;  // from 0
    int row = 0;
    bool filled = false;  // the cell's new state
};

struct Mending {
    puzzles::Answer before = puzzles::Answer::undecided;  // the picture's own verdict
    std::optional<foreign::Picture> mended;      // unique; the picture itself when it already was
    std::vector<CellChange> changes;    // column by column within each row, top row first
    // No picture with fewer changes is unique: every smaller change was
    // tried within the time.
    bool fewest = false;
};

// A search of every set of one cell, then of two, and so on, within
// `seconds` in all; it is seeded by a quick mending that turns over, one at a
// time, a cell where two solutions differ, so that a mended picture is found
// even when the full search cannot finish.
Mending mendpicture(const foreign::Picture& picture, double seconds);

}  // namespace solver
