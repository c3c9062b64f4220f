// The clue model every program reads puzzles into and every solver part
// works on: a board's size and the run lengths of its rows and columns, with
// where the puzzle came from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foreign/nonogram.h"

namespace puzzles {

// Where a puzzle came from: the title of one of tov's own files is its
// Shift-JIS title line, a text format's is UTF-8.
enum class Origin { tovfile, text };

struct Puzzle {
    std::string name;    // as shown before the verdict (UTF-8)
    std::string title;   // Shift-JIS title line of the puzzle's own file, else the text format's (UTF-8)
    std::string author;  // Shift-JIS
    std::string shown_author;  // UTF-8, every character the file holds, as a page shows it
    Origin origin = Origin::text;
    int width = 0;
    int height = 0;
    std::vector<foreign::Runs> rows;  // top to bottom
    std::vector<foreign::Runs> cols;  // left to right
    std::vector<std::string> warnings;
    std::optional<foreign::Picture> drawn;  // a picture file's own cells, its clues' source
    std::optional<foreign::Picture> goal;   // the picture a .non file gives as its solution
};

// The puzzle whose clues the picture gives, with no cap on runs a line.
Puzzle clues_of(const foreign::Picture& picture);
// The same, with the picture kept as a solution the solver need not find.
Puzzle drawn_puzzle(const foreign::Picture& picture);
bool satisfies(const foreign::Picture& picture, const Puzzle& puzzle);

// What tov's own files hold: boards of at most MAXSIDE a side, and in play
// mode, which shows a picture file's clues, at most MAXRUNS runs a line.
inline constexpr int MAXSIDE = 80;
inline constexpr int MAXRUNS = 20;
// The largest puzzle the solver holds, and what a program that solves its
// puzzles reads of the other formats: everything their readers take, boards
// of up to 200 a side with up to 200 runs a line. tov's own files keep
// MAXSIDE and MAXRUNS.
inline constexpr foreign::ReadLimits SOLVABLE_LIMITS = foreign::FOREIGN_LIMITS;

// Why the puzzle lies beyond what the program can hold, or nothing.
std::optional<std::string> limit_problem(const Puzzle& puzzle);

}  // namespace puzzles
