// A page of a book drawn through cairo as book_layout.cpp plans it: each
// board under its number and title, its row clues at the left of the grid
// and its column clues on top, every fifth grid line heavy; an answer with
// its cells filled; the contents list; the page's number at its foot.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "tovprint/book_layout.h"
#include "tovprint/printable.h"

namespace tovprint {

// What a page tells of each puzzle beside its board.
struct BookEntry {
    const Printable* printable = nullptr;
    std::string decided;  // how tovsolve decides it, as the contents list says
    std::string warning;  // under its title when its clues fit more or fewer pictures than one; else empty
};

// Paints page `index` (from 0) of `pages` over the whole of it.
void draw_book_page(cairo_t* cr, const std::vector<PagePlan>& pages, std::size_t index,
                    const std::vector<BookEntry>& entries);

// The heading of a puzzle: "7. bird".
std::string numbered_title(std::size_t number, const std::string& title);

// "25 × 20", as the contents list gives a puzzle's size.
std::string size_of(const puzzles::Puzzle& puzzle);

// The line under a board's title: its author, its size and, for a part of
// a board cut into parts, which part it is and what it holds.
std::string size_and_author(const PlacedBoard& board, const Printable& printable);

}  // namespace tovprint
