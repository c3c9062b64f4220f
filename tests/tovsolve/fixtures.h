// Pictures written as rows of '#' and '.', and a brute-force count of the
// solutions of small puzzles.
#pragma once

#include <string>
#include <vector>

#include "puzzles/puzzle.h"

Picture picture(const std::vector<std::string>& rows);
std::vector<std::string> rowsof(const Picture& picture);
Picture randompicture(int width, int height, unsigned seed, int percentfilled = 50);
// Solutions of the puzzle, counted up to `cap`, by trying every arrangement
// of every row against the columns.
int bruteforcecount(const Puzzle& puzzle, int cap = 3);
