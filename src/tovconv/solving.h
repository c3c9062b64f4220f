// The picture of a puzzle known only by its clues, found by the solver.
#pragma once

#include <string>

#include "foreign/file_puzzle.h"
#include "tovconv/options.h"

namespace tovconv {

struct Solving {
    int status = 0;       // 0 solved, else the program's exit status
    std::string message;  // why nothing is written, or a note beside the picture
};

// Sets the puzzle's goal when its clues have one solution, or with --first
// the first of several it finds. `name` is the puzzle as the messages name it.
Solving findgoal(foreign::FilePuzzle& file, const std::string& name, const Options& options);

}  // namespace tovconv
