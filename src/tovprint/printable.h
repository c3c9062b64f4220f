// The puzzles to print, read from their files, and their answers taken
// from a verdict.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foreign/formats.h"
#include "puzzles/puzzle.h"
#include "puzzles/verdict.h"

namespace tovprint {

struct Printable {
    std::string title;   // UTF-8, as printed: the puzzle's title, else its file's own name
    std::string author;  // UTF-8, may be empty
    puzzles::Puzzle puzzle;
    std::optional<foreign::Picture> answer;  // once found
};

// Where the puzzles go. Both take another program's boards as large as
// their readers do; paper needs fonts for its text, and a web page's
// browser brings its own.
enum class Medium { paper, web_page };

// Appends the puzzle of a picture file, clue file, saved game (its puzzle,
// found as tov finds it), .non file or XML puzzle named `name`, with what it
// notes in `warnings`. Returns false with the reason in `error`.
// `index` chooses the puzzle of an XML set; 0 reads every one. "-" is
// standard input, of the kind `from` names or its content tells.
bool read_printable(const std::string& name, std::vector<Printable>& into, std::vector<std::string>& warnings,
                    std::string& error, Medium medium = Medium::paper, int index = 0,
                    foreign::PuzzleFormat from = foreign::PuzzleFormat::none);

// What keeps the solver from a puzzle read for a web page, beyond its
// limits: a side longer than its grid, a line of more runs than it reads, or
// a run longer than it reads (only in a line shorter than the run, since its
// grid is shorter still, so that no picture fits). Every puzzle read within
// its limits is within.
enum class Beyond { within, side, runs, runlength };
Beyond beyond_solver(const puzzles::Puzzle& puzzle);
bool solver_takes(const puzzles::Puzzle& puzzle);

// The answer from a verdict found with a time limit of `seconds`: a
// picture's own cells, otherwise the one solution of the verdict; of a
// puzzle the solver does not hold (any verdict: it is not read), the
// solution its file gives. False with the reason when there is not one.
bool take_answer(Printable& printable, const puzzles::Verdict& verdict, double seconds, std::string& error);

}  // namespace tovprint
