// What probing the open cells of a grid proves, as clauses for the SAT
// solver: each value of an open cell implies every cell line logic then
// settles (cells equal or opposite to it are those implied both ways), and a
// value that fails leaves the other as a unit clause. Unit propagation over
// the lines' clauses alone derives much less than line logic does: on the
// tournament set these clauses save the solver a sixth of its conflicts, on
// some of its hardest puzzles four in five.
#pragma once

#include <atomic>
#include <vector>

#include "solver/deadline.h"
#include "solver/grid.h"

namespace solver {

// The SAT variable of a cell: cells are numbered row by row from 1, and
// every other variable comes after them.
inline int cellvar(const Model& model, int row, int col) { return 1 + row * model.width + col; }

// Appends the clauses over `root`'s open cells to `clauses`, each as its
// literals and a 0; stops early, with the clauses so far, once `cancelled`
// is set or the deadline passes. Every clause holds in every solution.
void probeclauses(const Model& model, const Grid& root, std::vector<int>& clauses, const Deadline& deadline,
                  const std::atomic<bool>& cancelled);

}  // namespace solver
