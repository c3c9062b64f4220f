// A book of puzzles as one self-contained web page: the page's shell, the
// book's data and the embedded player and style, nothing fetched.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tovprint/book.h"
#include "tovprint/printable.h"

namespace tovprint {

// The largest web book written, which Chromium and Firefox open in under two
// seconds. Measured (bench/tovprint/web_size_bench.py): both open a book of
// 256 MiB in 6 to 7 seconds and one of 500 MiB in 13 to 16, and neither
// reads the data of one of 540 MiB at all (Chromium's longest string is
// just under 512 MiB).
inline constexpr std::size_t WEB_BOOK_LIMIT = std::size_t{64} << 20;

// The puzzle's own title for a book of one, else "Tovarin puzzles".
std::string book_title(const std::vector<Printable>& printables);

// The text the page carries of a script and of a style: each line without
// its indentation, and without the lines that are empty or only a comment
// ("//" in a script; in a style every /* */ comment goes); the rest of a
// line stays as it is, and every line keeps its line end.
std::string compact_script(std::string_view script);
std::string compact_style(std::string_view style);

// The page's HTML: book_data() of the printables (with `decided` for each,
// and their answers with `solutions`) in its JSON block, the pages of
// `paper` for its print (or why it has none, `unprinted`) as paper_markup()
// in a <noscript> element, the player's script and the style inline
// (compacted, the pages' own style after it), and a Content-Security-Policy
// that lets nothing else load or run. A page whose print passes
// WEB_BOOK_LIMIT comes back larger than the limit, its print cut short.
std::string web_page(const std::vector<Printable>& printables, const std::vector<std::string>& decided,
                     bool solutions, const PaperBook& paper, const std::string& unprinted);

}  // namespace tovprint
