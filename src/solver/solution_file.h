// Writing a solution as a picture file in the program's own format.
#pragma once

#include <string>
#include <vector>

#include "solver/puzzle.h"

// The title line is the puzzle's own title when it came from one of the
// program's files; a puzzle from a text format has no file name for a title,
// so the picture gets its own name, as new mode gives it (without its folders
// when only that reads back as one word). Returns an error message, or
// nothing; `warnings` tell of what the file could not hold as it was and of
// a file written whose folder could not be synced.
std::string writesolution(const Puzzle& puzzle, const Picture& picture, const std::string& path,
                          std::vector<std::string>& warnings);
