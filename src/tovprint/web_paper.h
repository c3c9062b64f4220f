// The web book on paper: the pages tovprint's PDF of the same puzzles has,
// as book_layout.cpp plans them (the contents, the puzzles packed several a
// page, a board too large for a page in its parts, the answers at the
// back), each page one inline SVG in points, written once here. A reader
// without scripts sees and prints them as they stand; with scripts the page
// carries them as the text of a <noscript> element, which the player puts
// on the page before it prints.
#pragma once

#include <cstddef>
#include <string>

#include "tovprint/book.h"

namespace tovprint {

// The pages' markup: one <div class="tov-paper"> holding a
// <div class="tov-page tov-size-N"> for each page, with its SVG; a board is
// a few paths and its numbers as <text>, never an element a cell, and its
// titles are text. Without pages, one page saying `unprinted`. It holds no
// style attribute and no script, and no text can end the element it stands
// in. Once it is longer than `most` bytes it stops, cut short: a page that
// large is refused whole, and its every page need not be written first.
std::string paper_markup(const PaperBook& book, const std::string& unprinted, std::size_t most);

// The style the pages need beside the book's own: each size of page (N in
// the order the sizes first come) a named page of that size with no margin
// of its own, the plan's margins being in its points, and the page's box of
// that size (or the paper's, where the browser prints on a smaller sheet
// without scaling to it: the SVG then scales itself); a point short, so
// that rounding never spills a blank page. Without scripts the body takes
// the first page's paper: the blanks before the first page stand in the
// body, and Firefox would print the first page on the body's paper (the
// page has nothing after its pages). With scripts the player gives the body
// the last page's paper as it puts the pages on the page: a change of page
// after the last, to what follows in the body, would start a blank page.
std::string paper_style(const PaperBook& book);

}  // namespace tovprint
