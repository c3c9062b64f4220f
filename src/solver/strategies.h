// The three ways the depth-first search and the SAT solver share what line
// logic and probing leave open, each ending in the verdict: at once on two
// threads, the search for a number of guesses and then the SAT solver, or
// (by default) turns of each on the one thread, twice as long every time.
#pragma once

#include "puzzles/verdict.h"
#include "solver/sat.h"
#include "solver/search.h"
#include "solver/solutions.h"
#include "solver/solve.h"

namespace solver {

// The solutions found as an answer: none, unique or multiple.
puzzles::Answer counted(const Solutions& solutions);

// Tells the progress line, if there is one, what the solver does now.
void tellphase(const SolveSettings& settings, Phase phase);

// What a strategy works with: the search started on the probed grid, the
// SAT solver on the same grid, the solutions in hand and the verdict so far.
struct Contest {
    const SolveSettings& settings;
    Search& search;
    SatSearch& sat;
    Solutions& solutions;
    puzzles::Verdict& verdict;

    // Asked for (SolveSettings::together) and no number of guesses set: the
    // two at once, each on a thread of its own, the first to decide stopping
    // the other.
    puzzles::Verdict together();
    // With a number of guesses set: the search for that many, then the SAT
    // solver alone for the rest of the time.
    puzzles::Verdict searchthensat();
    // Otherwise: turns of each on the calling thread, measured in line
    // solves and conflicts.
    puzzles::Verdict taketurns();

private:
    void tell(Phase phase) const { tellphase(settings, phase); }
    // The verdict once `method` has had the last word: the solutions found
    // are the answer when `exact` (no others exist) or when they are two.
    puzzles::Verdict finish(puzzles::Method method, bool exact);
};

}  // namespace solver
