// The copy of the text screen's output on standard output, in UTF-8.
#pragma once

#include <string_view>

namespace plat {

// Converts Shift-JIS to UTF-8 (CR LF becomes "\n") and writes it out at
// once; a lead byte at the end waits for its trail byte in the next call.
// Control bytes other than the console's own (line feed, carriage return,
// tab, backspace) go out as visible escapes ("\x1b").
void copy_to_stdout(std::string_view sjis);

}  // namespace plat
