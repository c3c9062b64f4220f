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

// UTF-8 text as visible() shows it, with each C1 control character (U+0080
// to U+009F, the bytes C2 80 to C2 9F) written as "\xNN" of its code too:
// a terminal may take U+009B as ESC [. Only for UTF-8: in Shift-JIS those
// bytes are a half-width kana and the lead byte of the next character.
std::string visible_utf8(std::string_view utf8);

// The most of a bad line that a message quotes, in bytes.
inline constexpr std::size_t EXCERPT_BYTES = 40;

// A UTF-8 line as a message quotes it: visible_utf8(), and when longer than
// EXCERPT_BYTES cut there, never inside a character, with "..." after.
std::string excerpt(std::string_view utf8_line);

}  // namespace plat
