// Line by line to a fixed point: every dirty line is solved, and the cells
// it settles make the crossing lines dirty.
#pragma once

#include "solver/grid.h"
#include "solver/line_cache.h"

namespace solver {

// False when some line has no arrangement left. Afterwards no line is dirty
// (on success); `linesolves` counts the lines solved. Lines are solved
// through `cache` when one is given. For grids of every kind (Word, Pair,
// Wide).
template <class M>
bool propagate(const Model& model, BasicGrid<M>& grid, long& linesolves, LineCache* cache = nullptr);

}  // namespace solver
