// Writing a solution as a picture file in the program's own format.
#pragma once

#include <string>
#include <vector>

#include "solver/puzzle.h"

// The title line is the picture's own name without its folders, so that a
// game saved from it finds this picture, not the puzzle it was made from;
// the author is the puzzle's. Returns an error message, or nothing;
// `warnings` tell of what the file could not hold as it was and of a file
// written whose folder could not be synced.
std::string writesolution(const Puzzle& puzzle, const Picture& picture, const std::string& path,
                          std::vector<std::string>& warnings);
