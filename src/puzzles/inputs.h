// Reading the puzzles named on the command line, through the one entry
// that opens any puzzle, into what the solver takes. Each read works on
// boards of its own, so reads may run on many threads at once.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "foreign/file_puzzle.h"
#include "foreign/foreign_side.h"
#include "foreign/formats.h"
#include "foreign/puzzle_io.h"
#include "foreign/taai_file.h"
#include "puzzles/puzzle.h"
#include "puzzles/puzzle_of_file.h"

// The formats the solving programs tell by name, and how they read them:
// within what the solver takes.
inline constexpr FormatSet SOLVER_READS{PuzzleFormat::picture, PuzzleFormat::savedgame, PuzzleFormat::clues,
                                        PuzzleFormat::non, PuzzleFormat::xml};
inline constexpr ForeignSettings SOLVER_READING{.limits = SOLVABLE_LIMITS};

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
LoadResult loadpuzzle(const std::string& argument, const ReadLimits& limits = SOLVABLE_LIMITS);

// A TAAI question file of many puzzles, read a puzzle at a time so that a
// file of any length holds one puzzle at once. It fails at its first bad
// puzzle, as the file read whole would.
class TaaiPuzzles {
public:
    explicit TaaiPuzzles(const std::string& argument);

    // The next puzzle, or nothing at the file's end or on an error.
    std::optional<Puzzle> next();

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    std::string name_;
    TaaiFile file_;
    std::string error_;
};

// A TAAI question file read through once, its puzzles let go as read: how
// many it holds and the first one's name, or why it cannot be solved.
struct TaaiCheck {
    std::size_t count = 0;
    std::string firstname;
    std::string error;  // empty when every puzzle is good

    bool ok() const { return error.empty(); }
};
TaaiCheck checktaai(const std::string& argument);

// The puzzles opened as the solver takes them, `name` the file's as given;
// another program's puzzle must lie within `limits`.
LoadResult puzzlesof(OpenedPuzzles opened, const std::string& name, const ReadLimits& limits = SOLVABLE_LIMITS);
