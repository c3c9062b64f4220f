// Clauses for one line. A line's automaton state never goes down from one
// cell boundary to the next and goes up by at most one, so it is written in
// order form: one variable says "after the first i cells the state is q or
// later" for each boundary i and state q. A filled cell is one that enters a
// run state, an empty cell one that enters (or stays in) a gap state, and a
// run must be walked to its end.
#pragma once

#include <cadical.hpp>

#include "line_solver.h"

// Adds the clauses of a line whose cell i is the variable cellvar[i], using
// fresh variables from `nextvar` on. False when the line has no arrangement
// agreeing with the known cells.
bool encodeline(CaDiCaL::Solver& solver, const LineClue& clue, Mask filled, Mask empty, const int* cellvar,
                int& nextvar);
