// Puzzle files for tovprint to print, written as tov writes them, and the
// puzzles they hold.
#pragma once

#include <string>
#include <vector>

#include "puzzles/puzzle.h"

// A picture as rows of '#' (filled) and '.' (empty).
using Rows = std::vector<std::string>;

// A picture file of `rows`, or a saved game of the puzzle `title` with 'x'
// for a marked cell; CR LF line ends.
std::string board_file(const std::string& title, const Rows& rows, const std::string& author);
// A clue file giving the clues of `rows`.
std::string clue_file(const std::string& title, const Rows& rows, const std::string& author);
// A clue file giving the clues of `puzzle`, which need not fit any picture.
std::string clues_file(const std::string& title, const puzzles::Puzzle& puzzle, const std::string& author);

// A .non file of the clues of `puzzle`, by `author` when it is not empty,
// with `goal` as its goal when that is not empty.
std::string non_puzzle_file(const std::string& title, const std::string& author, const puzzles::Puzzle& puzzle,
                            const Rows& goal = {});
// The same as an XML puzzle, `goal` as its solution image.
std::string xml_puzzle_file(const std::string& title, const std::string& author, const puzzles::Puzzle& puzzle,
                            const Rows& goal = {});

// The size and clues of `rows`.
puzzles::Puzzle puzzle_of(const Rows& rows);

// 50 x 30: rows of two long runs (13 14, 20 23, 28 12, 10 30) between rows
// of many short ones, so that clues of one and two digits stand side by side.
Rows fifty_by_thirty();
