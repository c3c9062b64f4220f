// A name for a puzzle drawn from its clues alone: the same clues give the
// same name, whatever file, title or author they came with.
#pragma once

#include <string>

#include "puzzles/puzzle.h"

namespace tovprint {

// "WIDTH HEIGHT", then each row's runs top to bottom and each column's left
// to right, a line each with its runs apart by spaces (an empty line for a
// line without runs).
std::string clue_text(const Puzzle& puzzle);

// The SHA-256 of clue_text() in hex.
std::string puzzle_key(const Puzzle& puzzle);

}  // namespace tovprint
