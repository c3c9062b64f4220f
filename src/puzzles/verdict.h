// A verdict on a puzzle: how many solutions it has, how that was found, and
// the solutions themselves. The solver gives it; the programs tell it.
#pragma once

#include <vector>

#include "foreign/nonogram.h"

namespace puzzles {

enum class Answer { unique, multiple, none, undecided };

enum class Method { linelogic, probing, search, sat };

struct Verdict {
    Answer answer = Answer::undecided;
    Method method = Method::linelogic;
    long guesses = 0;
    long conflicts = 0;  // of the SAT solver
    double seconds = 0;  // the CPU time it took
    std::vector<foreign::Picture> solutions;  // one for unique, two for multiple
};

}  // namespace puzzles
