// Reading the puzzles named on the command line. Tovarin's own files go
// through the program's readers, which work on the one board record, so
// loading runs on one thread only.
#pragma once

#include <string>
#include <vector>

#include "solver/puzzle.h"

struct LoadResult {
    std::vector<Puzzle> puzzles;
    std::string error;  // empty when loaded

    bool ok() const { return error.empty(); }
};

// A name ending ".non" is a .non file; every other name is a picture file,
// saved game or clue file as the program tells them by name.
LoadResult loadpuzzle(const std::string& argument);
// A TAAI question file of many puzzles.
LoadResult loadtaai(const std::string& argument);
