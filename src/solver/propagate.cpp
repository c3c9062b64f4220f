#include "solver/propagate.h"

namespace solver {

namespace {

// One side of the grid: the lines' sets and marks.
template <class M>
struct Side {
    typename BasicGrid<M>::Lines& filled;
    typename BasicGrid<M>::Lines& empty;
    M& dirty;
    M& changed;
};

// Solves line `index` of one side, writes what it settles into the crossing
// lines, marks them dirty and changed, and counts the cells settled. The
// line itself is marked changed when it settled any. `line` numbers it for
// the cache. Inlined into the loop below: it runs for every line solved.
template <class M>
[[gnu::always_inline]] inline bool solveone(LineCache* cache, int line, const LineClue& clue, const Side<M>& own, const Side<M>& cross, int index,
              int& settled)
{
    M& filled = own.filled[index];
    M& empty = own.empty[index];
    if (clue.loose && !(filled | empty))
        return true;
    const M oldfilled = filled;
    const M oldempty = empty;
    if (!(cache ? cache->solve(clue, line, filled, empty) : solveline(clue, filled, empty)))
        return false;
    M freshfilled = filled & ~oldfilled;
    M freshempty = empty & ~oldempty;
    if (!(freshfilled | freshempty))
        return true;
    const M bit = onebit<M>(index);
    own.changed |= bit;
    for (; freshfilled; freshfilled = droplowest(freshfilled)) {
        int i = lowestbit(freshfilled);
        cross.filled[i] |= bit;
        ++settled;
    }
    for (; freshempty; freshempty = droplowest(freshempty)) {
        int i = lowestbit(freshempty);
        cross.empty[i] |= bit;
        ++settled;
    }
    const M crossed = (filled & ~oldfilled) | (empty & ~oldempty);
    cross.dirty |= crossed;
    cross.changed |= crossed;
    return true;
}

}  // namespace

template <class M>
bool propagate(const Model& model, BasicGrid<M>& grid, long& linesolves, LineCache* cache)
{
    const Side<M> rows{grid.rowfilled, grid.rowempty, grid.dirtyrows, grid.changedrows};
    const Side<M> cols{grid.colfilled, grid.colempty, grid.dirtycols, grid.changedcols};
    while (grid.dirtyrows | grid.dirtycols) {
        while (grid.dirtyrows) {
            int r = lowestbit(grid.dirtyrows);
            grid.dirtyrows = droplowest(grid.dirtyrows);
            ++linesolves;
            if (!solveone(cache, r, model.rows[r], rows, cols, r, grid.knowncells))
                return false;
        }
        while (grid.dirtycols) {
            int c = lowestbit(grid.dirtycols);
            grid.dirtycols = droplowest(grid.dirtycols);
            ++linesolves;
            if (!solveone(cache, GRIDSIDE + c, model.cols[c], cols, rows, c, grid.knowncells))
                return false;
        }
    }
    return true;
}

template bool propagate(const Model&, BasicGrid<Word>&, long&, LineCache*);
template bool propagate(const Model&, BasicGrid<Pair>&, long&, LineCache*);
template bool propagate(const Model&, BasicGrid<Wide>&, long&, LineCache*);

}  // namespace solver
