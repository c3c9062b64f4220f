// A book of puzzle pages, and of answer pages after them, rendered as a PDF
// file or a PNG image.
#pragma once

#include <string>
#include <vector>

#include "tovprint/paper.h"
#include "tovprint/printable.h"
#include "tovprint/puzzle_page.h"
#include "tovprint/render.h"

namespace tovprint {

// A page for every puzzle in order, then with `answers` a page for each
// one's answer, at the back as in a puzzle book.
std::vector<SheetPage> pages_of(const std::vector<Printable>& printables, bool answers);

// The pages as a PDF, or the first as a PNG image at IMAGE_DPI. Returns false
// with a message in `error` when cairo fails.
bool render_book(const std::vector<SheetPage>& pages, const Paper& paper, Format format, std::string& bytes,
                 std::string& error);

}  // namespace tovprint
