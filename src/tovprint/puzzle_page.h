// A puzzle's page drawn through cairo from the clues: the grid with every
// fifth line heavy, each clue number in its own cell, the title, author and
// size above; or its answer page, the same with the answer's cells filled.
#pragma once

#include <cairo.h>

#include "tovprint/printable.h"
#include "tovprint/sheet.h"

namespace tovprint {

struct SheetPage {
    const Printable* printable = nullptr;
    bool answer = false;  // the answer's cells filled in
};

// Paints the page laid out as `sheet` over the whole of it.
void draw_page(cairo_t* cr, const SheetPage& page, const Sheet& sheet);

}  // namespace tovprint
