// Options in the first two arguments: "-" or "/" and a letter of either case.
#pragma once

#include <cstdint>
#include <string_view>

namespace flow {

inline constexpr std::int16_t OPT_NEW = 1;
inline constexpr std::int16_t OPT_EDIT = 2;
inline constexpr std::int16_t OPT_PRINT = 4;

// `bits` with the option of `arg` added; `bits` unchanged when `arg` is no
// option. Ends the program when it is an option of no known letter.
std::int16_t parseopt(std::int16_t bits, std::string_view arg);
// True when `arg` carries the print option.
bool isprintoption(std::string_view arg);
// The position of the file argument: right after the options.
int fileargument(std::int16_t bits);

}  // namespace flow
