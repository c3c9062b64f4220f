// The puzzle XML published with the webpbn site, black and white only: a
// <puzzleset> of <puzzle>s, each with its title, author, two colours, the
// clues of its columns and rows, and its solution as an image.
#pragma once

#include <string>
#include <string_view>

#include "foreign/nonogram.h"

namespace foreign {

// Puzzle `index` of the set (1 the first), or with 0 every puzzle of it in
// order, each with its place in a set of several: its clues, its solution
// image, or both (which must agree). A colour puzzle, a puzzle of another type and
// a file that is no well-formed XML are refused, on the line where it shows.
// The parser takes nothing from the network, loads no DTD and expands no
// entity.
ForeignRead readxml(std::string_view text, int index = 1, const ReadLimits& limits = FOREIGN_LIMITS);

// A puzzleset of the one puzzle: its title and author when it has them, the
// two colours, both clue lists, and the solution when it is known.
std::string xmltext(const Nonogram& puzzle);

}  // namespace foreign
