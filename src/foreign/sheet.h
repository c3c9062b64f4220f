// A puzzle on its way from one file to another.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foreign/nonogram.h"

namespace tovconv {

struct Sheet {
    Nonogram puzzle;  // texts in UTF-8; the goal when the picture is known
    // Read from one of tov's own files: its title line and author as they
    // stand (Shift-JIS), so that they pass to another of tov's files unchanged.
    bool fromtovarin = false;
    std::string title;
    std::string author;
    std::string puzzlefile;         // a saved game's puzzle, where it was found (as the host names it)
    std::vector<std::uint8_t> game;  // a saved game's cells row by row, 0 to 3; empty for any other file
    std::vector<std::string> warnings;
};

}  // namespace tovconv
