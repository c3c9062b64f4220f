// Writing a solution in the kind its name says.
#pragma once

#include <string>
#include <vector>

#include "puzzles/puzzle.h"

// The file is of the kind its name says (a picture, a clue file, .non,
// .xml, .png or .pbm), a picture when the name says none. In tov's own
// files the title line is the file's own name without its folders, so that a
// game saved from it finds this picture, not the puzzle it was made from;
// the author is the puzzle's. Returns an error message, or nothing;
// `warnings` tell of what the file could not hold as it was and of a file
// written whose folder could not be synced.
std::string writesolution(const Puzzle& puzzle, const Picture& picture, const std::string& path,
                          std::vector<std::string>& warnings);

// Why `path`, given with `option` (-o, --fix), cannot hold a solution (it
// names a saved game), or nothing.
std::string solutionproblem(const std::string& option, const std::string& path);
