// Puzzles written as text by other tools, the .non format and the TAAI
// tournament's question file, read within what the solver takes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "solver/puzzle.h"

struct TextResult {
    std::vector<Puzzle> puzzles;
    std::string error;  // empty when read; else what is wrong and where

    bool ok() const { return error.empty(); }
};

// `name` becomes the puzzle's name.
TextResult parsenon(std::string_view text, const std::string& name);
// Each puzzle is named `name` followed by "#N".
TextResult parsetaai(std::string_view text, const std::string& name);
