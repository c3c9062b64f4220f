// The hardest puzzles go to a CDCL SAT solver: every line becomes its
// automaton unrolled over the line's cells, limited to the states that the
// cells already known allow.
#pragma once

#include "deadline.h"
#include "grid.h"
#include "solutions.h"

// Finds solutions of the grid's open cells beyond those already in
// `solutions`, until there are two. True when the count is then exact (no
// further solution exists); false when the deadline passed first.
// `conflicts` counts the clauses the solver learned, one for each conflict.
bool satsolve(const Model& model, const Grid& grid, Solutions& solutions, Deadline deadline, long& conflicts);
