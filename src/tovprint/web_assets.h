// The web page's style and the player's script, embedded in the program at
// build from src/tovprint/web.
#pragma once

#include <string_view>

namespace tovprint {

// book.css as it is.
std::string_view book_style();
// The scripts scripts.txt names, in its order, each followed by a line end.
std::string_view player_script();

}  // namespace tovprint
