// Splitting text into lines and a line into numbers, for the text formats.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foreign {

std::vector<std::string_view> splitlines(std::string_view text);
std::string_view trim(std::string_view text);
// Whole numbers separated by the given separator characters (blanks always
// count as separators); nothing when anything else is in the way.
std::optional<std::vector<int>> numbersof(std::string_view text, std::string_view separators);

}  // namespace foreign
