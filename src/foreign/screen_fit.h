// Whether tov can show a puzzle whole: its screen is 640 x 400 pixels, and
// play mode draws the board from the corner with the clues beside and
// below it.
#pragma once

#include <optional>
#include <string>

#include "foreign/nonogram.h"

namespace foreign {

// When the board and its clues do not fit the screen, the message saying so.
std::optional<std::string> screenproblem(const Nonogram& puzzle);

}  // namespace foreign
