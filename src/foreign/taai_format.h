// The TAAI tournament's question file: for each puzzle a line "$N", then one
// line of blank-separated clue numbers for every column (left to right) and
// then every row (top to bottom) of a square board.
#pragma once

#include <string>
#include <string_view>

#include "foreign/nonogram.h"

// Every puzzle of the file, each with its number as its id, or what is wrong
// and on which line; a puzzle is named in a message as `name`, "#" and its
// number.
ForeignRead readtaai(std::string_view text, const std::string& name, const ReadLimits& limits = FOREIGN_LIMITS);
