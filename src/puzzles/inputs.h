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
#include "system/expected.h"

namespace puzzles {

// The formats the solving programs tell by name, and how they read them:
// within what the solver takes.
inline constexpr foreign::FormatSet SOLVER_READS{foreign::PuzzleFormat::picture, foreign::PuzzleFormat::savedgame, foreign::PuzzleFormat::clues,
                                        foreign::PuzzleFormat::non, foreign::PuzzleFormat::xml, foreign::PuzzleFormat::png,
                                        foreign::PuzzleFormat::pbm};
inline constexpr foreign::ForeignSettings SOLVER_READING{.limits = SOLVABLE_LIMITS};

// The puzzles read, or the message that tells why they could not be.
using LoadedPuzzles = plat::Expected<std::vector<Puzzle>, std::string>;

// The puzzles of the file the name's extension tells the kind of: one of
// tov's own, a .non file, an XML puzzle set (every puzzle of it, or with
// `index` puzzle `index`, 1 the first; each of a set of several named
// "NAME#N") or an image (read as tovconv reads it). Another program's
// puzzle is read within `limits`: a program that shows puzzles without
// solving them may take larger ones than the solver holds.
// "-" is standard input, of the kind `from` names, else of the kind its
// content's signature tells.
LoadedPuzzles load_puzzle(const std::string& argument, const foreign::ReadLimits& limits = SOLVABLE_LIMITS, int index = 0,
                          foreign::PuzzleFormat from = foreign::PuzzleFormat::none);

// A TAAI question file of many puzzles, read a puzzle at a time so that a
// file of any length holds one puzzle at once. It fails at its first bad
// puzzle, as the file read whole would.
class TaaiPuzzles {
public:
    explicit TaaiPuzzles(const std::string& argument);

    // The next puzzle, nothing at the file's end, or the message of the
    // file's first error; after an error every call gives that error again.
    plat::Expected<std::optional<Puzzle>, std::string> next();

private:
    std::string name_;
    foreign::TaaiFile file_;
    std::string error_;
};

// A TAAI question file read through once, its puzzles let go as read: how
// many it holds and the first one's name, or why it cannot be solved.
struct TaaiSummary {
    std::size_t count = 0;
    std::string first_name;
};
plat::Expected<TaaiSummary, std::string> check_taai(const std::string& argument);

// The puzzles opened as the solver takes them, `name` the file's as given;
// another program's puzzle must lie within `limits`.
LoadedPuzzles puzzles_of(foreign::OpenedPuzzles opened, const std::string& name, const foreign::ReadLimits& limits = SOLVABLE_LIMITS);

}  // namespace puzzles
