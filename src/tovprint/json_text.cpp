#include "tovprint/json_text.h"

#include <cstdio>

namespace tovprint {

namespace {

// Holds for codes up to 0xFFFF: a backslash, a u, four digits and the final NUL take 7 of the 8
// bytes.
std::string escaped(unsigned code)
{
    char text[8];
    std::snprintf(text, sizeof text, "\\u%04x", code);
    return text;
}

}  // namespace

std::string json_string(std::string_view utf8)
{
    // U+2028 and U+2029 in UTF-8: E2 80 A8 and E2 80 A9.
    constexpr std::string_view line_separator = "\xe2\x80\xa8", paragraph_separator = "\xe2\x80\xa9";
    std::string json = "\"";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Unsigned, since a signed char from 0x80 up would be negative and pass for a control
        // character below.
        const unsigned char byte = static_cast<unsigned char>(utf8[i]);
        const std::string_view rest = utf8.substr(i);
        if (rest.starts_with(line_separator) || rest.starts_with(paragraph_separator)) {
            json += escaped(rest.starts_with(line_separator) ? 0x2028 : 0x2029);
            // The loop's own ++i steps over the third byte.
            i += line_separator.size() - 1;
        } else if (byte == '"' || byte == '\\') {
            json += '\\';
            json += static_cast<char>(byte);
        } else if (byte == '\n') {
            json += "\\n";
        } else if (byte == '\t') {
            json += "\\t";
        } else if (byte < 0x20 || byte == '<' || byte == '>' || byte == '&') {
            json += escaped(byte);
        } else {
            json += static_cast<char>(byte);
        }
    }
    return json + "\"";
}

}  // namespace tovprint
