// File kinds by name alone, and the names and titles made from a name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace files {

// 1 picture file, 2 saved game, 3 clue file; 0 and 4 to 12 no known kind.
// Told by the letters of the file's own name: a folder's name never counts.
std::int16_t filekind(std::string_view name);

// True when the name ends in `ext` (".non"), its ASCII letters in either
// case; `ext` is given in lowercase.
bool hasext(std::string_view name, std::string_view ext);

// The file's own name: what follows the last "/" (the whole name when it has
// no "/").
std::string_view ownname(std::string_view name);
// The name with the extension of its own name cut off; a "." in a folder
// never counts, nor one that begins the file's own name (".gam").
std::string stripext(std::string_view name);
// The name with the extension of its own name replaced by `ext` (".gam"), or
// `ext` added when it has none.
std::string withext(std::string_view name, std::string_view ext);

// True when the readers take `title` back whole as the title word: at least
// one byte, and no blank or control byte (a line end or a Ctrl-Z would end
// the word or the file).
bool readabletitle(std::string_view title);
// The title line a file saved under `name` carries: the name as it stands
// when it reads back whole, else the file's own name when that does (a saved
// game then finds its puzzle beside itself), else nothing: no title of this
// name can be read back.
std::optional<std::string> titlefor(std::string_view name);

inline constexpr std::int16_t KIND_PICTURE = 1;
inline constexpr std::int16_t KIND_SAVEDGAME = 2;
inline constexpr std::int16_t KIND_CLUES = 3;

// Longest name or title the program keeps, in bytes.
inline constexpr std::size_t MAXNAME = 4095;

}  // namespace files
