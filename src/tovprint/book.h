// Puzzle pages printed from the clues: the grid with every fifth line heavy,
// each clue number in its own cell, the title, author and size above; and
// answer pages, the same with the answer's cells filled.
#pragma once

#include <string>
#include <vector>

#include "tovprint/paper.h"
#include "tovprint/printable.h"
#include "tovprint/render.h"

namespace tovprint {

struct SheetPage {
    const Printable* printable = nullptr;
    bool answer = false;  // the answer's cells filled in
};

// A page for every puzzle in order, then with `answers` a page for each
// one's answer, at the back as in a puzzle book.
std::vector<SheetPage> pages_of(const std::vector<Printable>& printables, bool answers);

// The pages as a PDF, or the first as a PNG image at IMAGE_DPI. Returns false
// with a message in `error` when cairo fails.
bool render_book(const std::vector<SheetPage>& pages, const Paper& paper, Format format, std::string& bytes,
                 std::string& error);

}  // namespace tovprint
