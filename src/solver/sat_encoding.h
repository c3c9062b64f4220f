// Clauses for one line. A line's automaton state never goes down from one
// cell boundary to the next and goes up by at most one, so it is written in
// order form: "after the first i cells the state is q or later" for each
// boundary i and state q. A filled cell is one that enters a run state, an
// empty cell one that enters (or stays in) a gap state, and a run must be
// walked to its end.
//
// Walking a run to its end makes most of those statements the same one
// shifted: the state after i cells is k cells into run j or later exactly
// when run j had begun after i - k cells, and past run j (in the gap after
// it) exactly when it had begun after i - length(j). So each run's start
// carries the only variables, one per boundary where it is open, and every
// clause is written over them. That leaves several times fewer variables,
// and many clauses alike or always true; a run filling the cells it covers
// then takes one clause a cell instead of one for each of its states.
//
// A clause that unit propagation derives from the others at once is left
// out: it would settle nothing sooner, and such clauses were a third of all,
// costing memory and time at every conflict.
#pragma once

#include <vector>

#include "solver/line_solver.h"

namespace solver {

// Appends the clauses of a line whose cell i is the variable cellvar[i] to
// `clauses`, each as its literals and a 0 as a solver takes them, using
// fresh variables from `nextvar` on. False when the line has no arrangement
// agreeing with the known cells.
bool encodeline(std::vector<int>& clauses, const LineClue& clue, Mask filled, Mask empty, const int* cellvar,
                int& nextvar);

// For each cell of a line, the share of the arrangements agreeing with its
// known cells that fill it: 1 for a cell every arrangement fills, 0 for one
// none does. Counted by a forward and a backward sweep over the line's
// automaton (the ways to reach each state after each cell, and the ways to
// finish from it). With `odds` (one for each cell), an arrangement weighs
// the product of the odds of the cells it fills, and the shares are of
// that weight. Empty when no arrangement agrees (or, with odds, when every
// agreeing one weighs too little for a double to hold).
std::vector<double> filledshares(const LineClue& clue, Mask filled, Mask empty, const double* odds = nullptr);

}  // namespace solver
