#include "solver/propagate.h"

namespace {

// Solves one line held in `filled`/`empty`, writes what it settles into the
// crossing lines, marks them dirty and counts the cells settled.
bool solveone(LineCache* cache, int line, const LineClue& clue, Mask& filled, Mask& empty, std::array<Mask, MAXSIDE>& crossfilled,
              std::array<Mask, MAXSIDE>& crossempty, Mask& crossdirty, int index, int& settled)
{
    Mask oldfilled = filled;
    Mask oldempty = empty;
    if (!(cache ? cache->solve(clue, line, filled, empty) : solveline(clue, filled, empty)))
        return false;
    Mask bit = Mask(1) << index;
    for (Mask fresh = filled & ~oldfilled; fresh; fresh &= fresh - 1) {
        int i = lowestbit(fresh);
        crossfilled[i] |= bit;
        crossdirty |= Mask(1) << i;
        ++settled;
    }
    for (Mask fresh = empty & ~oldempty; fresh; fresh &= fresh - 1) {
        int i = lowestbit(fresh);
        crossempty[i] |= bit;
        crossdirty |= Mask(1) << i;
        ++settled;
    }
    return true;
}

}  // namespace

bool propagate(const Model& model, Grid& grid, long& linesolves, LineCache* cache)
{
    while (grid.dirtyrows | grid.dirtycols) {
        while (grid.dirtyrows) {
            int r = lowestbit(grid.dirtyrows);
            grid.dirtyrows &= grid.dirtyrows - 1;
            ++linesolves;
            if (!solveone(cache, r, model.rows[r], grid.rowfilled[r], grid.rowempty[r], grid.colfilled, grid.colempty,
                          grid.dirtycols, r, grid.knowncells))
                return false;
        }
        while (grid.dirtycols) {
            int c = lowestbit(grid.dirtycols);
            grid.dirtycols &= grid.dirtycols - 1;
            ++linesolves;
            if (!solveone(cache, MAXSIDE + c, model.cols[c], grid.colfilled[c], grid.colempty[c], grid.rowfilled, grid.rowempty,
                          grid.dirtyrows, c, grid.knowncells))
                return false;
        }
    }
    return true;
}
