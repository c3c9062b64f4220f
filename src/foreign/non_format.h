// The .non format of other nonogram programs: "width N", "height N", then
// "rows" and "columns" each followed by one clue list a line, the numbers
// separated by commas and "0" for an empty line; "title", "by" and "goal"
// (the picture row by row as 0 and 1) beside them. UTF-8 text.
#pragma once

#include <string>
#include <string_view>

#include "foreign/nonogram.h"

namespace foreign {

// One puzzle, or what is wrong and on which line. Keys the reader does not
// know (catalogue, copyright, ...) are passed over, and so are blank lines
// and lines beginning with "#".
ForeignRead readnon(std::string_view text, const ReadLimits& limits = FOREIGN_LIMITS);

// The puzzle's text: its title and author when it has them, the size, both
// lists, and the goal when the picture is known.
std::string nontext(const Nonogram& puzzle);

}  // namespace foreign
