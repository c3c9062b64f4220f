// File kinds by name alone, and the name without its last extension.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// 1 picture file, 2 saved game, 3 clue file; 0 and 4 to 12 no known kind.
std::int16_t filekind(std::string_view name);
std::string stripext(std::string_view name);

inline constexpr std::int16_t KIND_PICTURE = 1;
inline constexpr std::int16_t KIND_SAVEDGAME = 2;
inline constexpr std::int16_t KIND_CLUES = 3;

// Longest name or title the program keeps, in bytes.
inline constexpr std::size_t MAXNAME = 4095;
