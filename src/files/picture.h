// The picture and saved-game format: title, size, cells two bits each in
// hexadecimal pairs, author.
#pragma once

#include <string>
#include <string_view>

#include "board/board.h"
#include "files/result.h"

namespace files {

// Writes the board's cols, rows, cells and author under `path` with `title`
// on the first line, replacing any old file atomically.
FileResult savefile(const boards::Board& grid, std::string_view path, std::string_view title);
// Reads `path` into the board's cols, rows, the cells of the board read and
// author; the title comes back in the result. A refused file stores nothing.
FileResult loadfile(boards::Board& grid, std::string_view path);

// The same format in memory, as the file holds it after reading drops CR
// and stops at Ctrl-Z (and before writing turns "\n" into CR LF).
std::string picturetext(const boards::Board& grid, std::string_view title);
FileResult parsefile(boards::Board& grid, std::string_view text);

}  // namespace files
