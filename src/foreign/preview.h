// The puzzle as text for a terminal: its picture row by row, every cell two
// characters ("##" filled, ".." empty, so that cells look square) or one
// more than the longest column number, each row's clues beside it and each
// column's clues below it, first run first, a number under each column.
#pragma once

#include <string>

#include "foreign/nonogram.h"

namespace foreign {

// The puzzle's goal is drawn; without one, every cell is drawn empty. An
// empty line's clue is 0.
std::string previewtext(const Nonogram& puzzle);

}  // namespace foreign
