// The clue file: title, size, every row's and column's clue list, author.
#pragma once

#include <string>
#include <string_view>

#include "board/board.h"
#include "files/result.h"

namespace files {

// Reads `path` into the board's cols, rows, rowclue, colclue and author; the
// title comes back in the result. A refused file stores nothing.
FileResult loadnum(boards::Board& grid, std::string_view path);

// The same from the text as the file holds it after reading drops CR and
// stops at Ctrl-Z.
FileResult parsenum(boards::Board& grid, std::string_view text);

// The clue file of the board's cols, rows, rowclue, colclue and author, with
// `title` on the first line, as it is written (before writing turns "\n"
// into CR LF): each list its numbers with a blank between and a 0 after,
// except a list of 20 numbers; an empty list a single 0.
std::string numtext(const boards::Board& grid, std::string_view title);
// Writes it under `path`, replacing any old file atomically. A size outside
// 0 to MAXLINE is badsize and a number in a list beyond MAXLINE (no run of
// a board can be longer) badclue; nothing is written then.
FileResult savenum(const boards::Board& grid, std::string_view path, std::string_view title);

}  // namespace files
