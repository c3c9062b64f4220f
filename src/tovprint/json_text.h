// JSON strings that are safe inside an HTML <script> element.
#pragma once

#include <string>
#include <string_view>

namespace tovprint {

// `utf8` as a quoted JSON string. Besides the quote, the backslash and the
// control characters, '<', '>' and '&' are written as \u escapes, so that no
// text can end the element or start a comment or a character reference, and
// U+2028 and U+2029 too, which older JavaScript takes for line ends. Every
// other byte is kept as it is.
std::string json_string(std::string_view utf8);

}  // namespace tovprint
