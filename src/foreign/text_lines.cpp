#include "foreign/text_lines.h"

#include <charconv>

namespace foreign {

std::vector<std::string_view> splitlines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view trim(std::string_view text)
{
    const char* blanks = " \t\r\f\v";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::optional<std::vector<int>> numbersof(std::string_view text, std::string_view separators)
{
    std::vector<int> numbers;
    std::string blanks = std::string(" \t\r\f\v");
    std::size_t i = 0;
    bool expectnumber = true;
    while (i < text.size()) {
        char ch = text[i];
        if (blanks.find(ch) != std::string::npos) {
            ++i;
            continue;
        }
        if (separators.find(ch) != std::string_view::npos) {
            if (expectnumber)
                return std::nullopt;  // two separators in a row, or one first
            expectnumber = true;
            ++i;
            continue;
        }
        if (!expectnumber && separators.find(',') != std::string_view::npos)
            return std::nullopt;  // two numbers with only blanks between
        int value = 0;
        auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
        if (error != std::errc() || end == text.data() + i || *(text.data() + i) == '-' ||
            *(text.data() + i) == '+')
            return std::nullopt;
        i = static_cast<std::size_t>(end - text.data());
        numbers.push_back(value);
        expectnumber = false;
    }
    if (expectnumber && !numbers.empty())
        return std::nullopt;  // a separator last
    return numbers;
}

}  // namespace foreign
