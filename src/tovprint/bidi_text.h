// Titles and authors among tovprint's own words: the bidirectional controls
// a name holds keep to the name, so that it never turns the text after it
// ("6 × 3" read as "3 × 6").
#pragma once

#include <string>
#include <string_view>

namespace tovprint {

// The UTF-8 text without the bidirectional controls that are unpaired in
// it: an embedding or override (U+202A, U+202B, U+202D, U+202E) with no pop
// (U+202C) in the same isolate, an isolate (U+2066 to U+2068) with no pop
// (U+2069), and every pop with nothing to close.
std::string paired_bidi_only(std::string_view utf8);

// The text, with its unpaired controls dropped, as a first-strong isolate
// (U+2068 ... U+2069) that reads in its own direction and leaves the text
// around it alone, when it could turn that text: when it holds a letter of
// a right-to-left script or a bidirectional control or mark. Any other text
// reads the same either way, and is left as it is.
std::string isolated(std::string_view utf8);

}  // namespace tovprint
