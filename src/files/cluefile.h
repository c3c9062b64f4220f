// The clue file: title, size, every row's and column's clue list, author.
#pragma once

#include <string_view>

#include "files/result.h"

// Reads `path` into cols, rows, rowclue, colclue and author; the title comes
// back in the result. A refused file stores nothing.
FileResult loadnum(std::string_view path);

// The same from the text as the file holds it after reading drops CR and
// stops at Ctrl-Z.
FileResult parsenum(std::string_view text);
