// A name for a puzzle drawn from its clues alone: the same clues give the
// same name, whatever file, title or author they came with. And the names a
// web book keeps its puzzles' work under: the book, each puzzle's place in
// it and its clues, so that two equal puzzles in one book, or one puzzle in
// two books, keep work of their own.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "puzzles/puzzle.h"

namespace tovprint {

// "WIDTH HEIGHT", then each row's runs top to bottom and each column's left
// to right, a line each with its runs apart by spaces (an empty line for a
// line without runs).
std::string clue_text(const puzzles::Puzzle& puzzle);

// The SHA-256 of clue_text() in hex.
std::string puzzle_key(const puzzles::Puzzle& puzzle);

// A book's name from its puzzles' keys in their order: 16 hex digits of the
// SHA-256 of the keys, a line each.
std::string book_key(const std::vector<std::string>& puzzle_keys);

// What the work of the puzzle at `place` (from 1) of the book is stored
// under: "tovarin/BOOK/PLACE/KEY".
std::string storage_key(const std::string& book, std::size_t place, const std::string& puzzle_key);

}  // namespace tovprint
