// Deciding how many solutions a puzzle has: line logic, then probing, then a
// depth-first search, and for what that leaves open a SAT solver.
#pragma once

#include <vector>

#include "puzzle.h"

enum class Answer { unique, multiple, none, undecided };

enum class Method { linelogic, probing, search, sat };

struct Verdict {
    Answer answer = Answer::undecided;
    Method method = Method::linelogic;
    long guesses = 0;
    long conflicts = 0;  // of the SAT solver
    double seconds = 0;
    std::vector<Picture> solutions;  // one for unique, two for multiple
};

struct SolveSettings {
    double seconds = 10;
    // Guesses the depth-first search makes before the SAT solver takes over;
    // negative keeps the whole search in the depth-first search. Measured on
    // 25 x 25 tournament puzzles, the SAT solver straight after probing is
    // fastest on easy and hard puzzles alike.
    long guessesbeforesat = 0;
};

Verdict solvepuzzle(const Puzzle& puzzle, const SolveSettings& settings);
