// Text from files and names, made safe to show on a terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// Every control byte (below 20h, and 7Fh) written as "\xNN", so that no
// escape sequence in a file or a name can act on the terminal. Every other
// byte stays: Shift-JIS and UTF-8 never use those bytes inside a character,
// so their text stays whole.
std::string visible(std::string_view bytes);

// The most of a bad line that a message quotes, in bytes.
inline constexpr std::size_t EXCERPT_BYTES = 40;

// A UTF-8 line as a message quotes it: visible(), and when longer than
// EXCERPT_BYTES cut there, never inside a character, with "..." after.
std::string excerpt(std::string_view utf8_line);

}  // namespace plat
