// A look at the start tags of an XML text before libxml2 parses it: libxml2
// compares each attribute of a tag with every one before it, so a tag of
// many thousands costs time quadratic in its length.
#pragma once

#include <optional>
#include <string_view>

namespace foreign {

// The most attributes a tag of a puzzle file may have: a nonogram element
// has a handful.
inline constexpr int MOSTATTRIBUTES = 64;

// The line of the first start tag with more than `most` attributes, or
// nothing. One pass over the text, whose encoding (UTF-8 and the others
// ASCII keeps its bytes in, UTF-16 or UCS-4 of either order, EBCDIC) is
// told from its first bytes as an XML parser tells it.
std::optional<long> crowdedtag(std::string_view text, int most = MOSTATTRIBUTES);

}  // namespace foreign
