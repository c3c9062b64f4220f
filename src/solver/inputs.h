// Reading the puzzles named on the command line, through the one entry
// that opens any puzzle, into what the solver takes. Each read works on
// boards of its own, so reads may run on many threads at once.
#pragma once

#include <string>
#include <vector>

#include "foreign/file_puzzle.h"
#include "foreign/foreign_side.h"
#include "foreign/formats.h"
#include "foreign/puzzle_io.h"
#include "solver/puzzle.h"

// The formats the solving programs tell by name, and how they read them:
// within what the solver takes.
inline constexpr FormatSet SOLVER_READS{PuzzleFormat::picture, PuzzleFormat::savedgame, PuzzleFormat::clues,
                                        PuzzleFormat::non, PuzzleFormat::xml};
inline constexpr ForeignSettings SOLVER_READING{.limits = TOVSOLVE_LIMITS};

struct LoadResult {
    std::vector<Puzzle> puzzles;
    std::string error;  // empty when loaded

    bool ok() const { return error.empty(); }
};

// A name ending ".non" or ".xml" (in either case) is a .non file or an XML
// puzzle (the first of a set); every other name is a picture file, saved
// game or clue file as the program tells them by name. A .non or XML puzzle
// is read within `limits`: a program that shows puzzles without solving them
// may take larger ones than the solver holds.
LoadResult loadpuzzle(const std::string& argument, const ReadLimits& limits = TOVSOLVE_LIMITS);
// A TAAI question file of many puzzles.
LoadResult loadtaai(const std::string& argument);

// The puzzles opened as the solver takes them, `name` the file's as given;
// another program's puzzle must lie within `limits`.
LoadResult puzzlesof(OpenedPuzzles opened, const std::string& name, const ReadLimits& limits = TOVSOLVE_LIMITS);
