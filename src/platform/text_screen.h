// The 80 x 25 text screen of the machine as the console writes it: cursor,
// tab stops every 8 columns, wrapping, scrolling, and double-byte Shift-JIS
// characters that always stay whole on one line.
#pragma once

#include <string>
#include <string_view>

namespace plat::text {

// Writes bytes at the cursor. CR goes to column 0, LF one line down, BS one
// column back; other control bytes are not shown.
void put(std::string_view bytes);

// Blanks every line; the cursor goes top left.
void clear();

// The cursor as a place that survives scrolling: lines count from the top of
// everything ever written, not from the top of the screen.
struct Place {
    long long line;
    int column;
};
Place cursor();
// Blanks the cells from `from` up to the cursor and puts the cursor there, as
// far as those cells are still on the screen.
void erase_back_to(Place from);

// The screen as 25 lines of UTF-8, trailing blanks cut, each ended by "\n".
std::string dump();

}  // namespace plat::text
