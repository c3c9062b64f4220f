// Deciding how many solutions a puzzle has: line logic, then probing, then a
// depth-first search, and for what that leaves open a SAT solver.
#pragma once

#include <optional>
#include <vector>

#include "puzzles/puzzle.h"
#include "puzzles/verdict.h"
#include "solver/phase.h"

namespace solver {

struct SolveSettings {
    double seconds = 10;  // of CPU time
    // Unset, the depth-first search and the SAT solver take turns, each turn
    // twice as long as the last, so that a verdict costs about twice what
    // the faster of the two needs. A number is the guesses the search makes
    // before the SAT solver takes over alone; negative keeps the whole search
    // in the depth-first search.
    std::optional<long> guessesbeforesat;
    // Without a number of guesses, the two run at once instead, each on a
    // thread of its own: the verdict comes in about the wall time the faster
    // needs, at the cost of about twice its CPU time (the limit counts both
    // threads), and how it was decided, and the two solutions shown for a
    // puzzle with several, may differ from run to run. For an idle machine.
    bool together = false;
    // The two solutions of a puzzle with several differ in as few cells as
    // the SAT solver finds soon, even where line logic found a second one
    // sooner: for mending, where the cells that differ are those to change.
    bool nearest = false;
    // Where the solver tells what it is doing, for a progress line; nothing
    // is told when unset.
    PhaseReport* phase = nullptr;
};

// The puzzle must fit the solver's grid, at most GRIDSIDE cells a side (every
// puzzle read within SOLVABLE_LIMITS does): a larger one throws
// std::length_error, never overruns the grid.
puzzles::Verdict solvepuzzle(const puzzles::Puzzle& puzzle, const SolveSettings& settings);

}  // namespace solver
