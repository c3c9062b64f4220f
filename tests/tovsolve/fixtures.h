// Pictures written as rows of '#' and '.', and a brute-force count of the
// solutions of small puzzles.
#pragma once

#include <string>
#include <vector>

#include "puzzles/puzzle.h"
#include "system/expected.h"

foreign::Picture picture(const std::vector<std::string>& rows);
std::vector<std::string> rowsof(const foreign::Picture& picture);
foreign::Picture randompicture(int width, int height, unsigned seed, int percentfilled = 50);
// Solutions of the puzzle, counted up to `cap`, by trying every arrangement
// of every row against the columns.
int bruteforcecount(const puzzles::Puzzle& puzzle, int cap = 3);
// The puzzle's clues as a .non file's text ("0" for an empty line).
std::string non_text(const puzzles::Puzzle& puzzle);

// The message of a result that failed, or "" for one that holds its value,
// so that a test compares what a program would print.
template <typename T>
std::string error_of(const plat::Expected<T, std::string>& result)
{
    return result ? std::string() : result.error();
}
