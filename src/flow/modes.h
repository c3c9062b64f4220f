// The three jobs: draw a new picture, edit a picture file, solve a puzzle.
// Each runs to its end and returns, or ends the program with status 1.
#pragma once

#include <string_view>

namespace flow {

void newmode(std::string_view arg);
void editmode(std::string_view arg);
void playmode(std::string_view arg);

}  // namespace flow
