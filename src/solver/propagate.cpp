#include "solver/propagate.h"

namespace {

// One side of the grid: a line's own masks, and the crossing lines' masks and
// marks.
struct Side {
    std::array<Mask, MAXSIDE>& filled;
    std::array<Mask, MAXSIDE>& empty;
    Mask& dirty;
    Mask& changed;
};

// Solves one line held in `filled`/`empty`, writes what it settles into the
// crossing lines, marks them dirty and changed, and counts the cells settled.
// The line itself is marked changed when it settled any.
bool solveone(LineCache* cache, int line, const LineClue& clue, Mask& filled, Mask& empty, Mask& ownchanged,
              const Side& cross, int index, int& settled)
{
    Mask oldfilled = filled;
    Mask oldempty = empty;
    if (!(cache ? cache->solve(clue, line, filled, empty) : solveline(clue, filled, empty)))
        return false;
    Mask freshfilled = filled & ~oldfilled;
    Mask freshempty = empty & ~oldempty;
    if (!(freshfilled | freshempty))
        return true;
    ownchanged |= Mask(1) << index;
    Mask bit = Mask(1) << index;
    for (; freshfilled; freshfilled &= freshfilled - 1) {
        int i = lowestbit(freshfilled);
        cross.filled[i] |= bit;
        cross.dirty |= Mask(1) << i;
        ++settled;
    }
    for (; freshempty; freshempty &= freshempty - 1) {
        int i = lowestbit(freshempty);
        cross.empty[i] |= bit;
        cross.dirty |= Mask(1) << i;
        ++settled;
    }
    cross.changed |= cross.dirty;
    return true;
}

}  // namespace

bool propagate(const Model& model, Grid& grid, long& linesolves, LineCache* cache)
{
    const Side cols{grid.colfilled, grid.colempty, grid.dirtycols, grid.changedcols};
    const Side rows{grid.rowfilled, grid.rowempty, grid.dirtyrows, grid.changedrows};
    while (grid.dirtyrows | grid.dirtycols) {
        while (grid.dirtyrows) {
            int r = lowestbit(grid.dirtyrows);
            grid.dirtyrows &= grid.dirtyrows - 1;
            ++linesolves;
            if (!solveone(cache, r, model.rows[r], grid.rowfilled[r], grid.rowempty[r], grid.changedrows, cols, r,
                          grid.knowncells))
                return false;
        }
        while (grid.dirtycols) {
            int c = lowestbit(grid.dirtycols);
            grid.dirtycols &= grid.dirtycols - 1;
            ++linesolves;
            if (!solveone(cache, MAXSIDE + c, model.cols[c], grid.colfilled[c], grid.colempty[c], grid.changedcols, rows,
                          c, grid.knowncells))
                return false;
        }
    }
    return true;
}
