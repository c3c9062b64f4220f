#include "tovprint/puzzle_page.h"

#include <string>

#include "tovprint/bidi_text.h"
#include "tovprint/fonts.h"
#include "tovprint/layout.h"
#include "system/language.h"

namespace tovprint {

namespace {

constexpr double CLUE_LINE_GREY = 0.6;  // the lines between clue cells, lighter than the grid's

// Centred across the page on `baseline`, smaller when it would not fit
// between the margins.
void centred_line(cairo_t* cr, const std::string& text, Weight weight, Reading reading, double points,
                  double page_width, double baseline)
{
    const double room = page_width - 2 * MARGIN_POINTS;
    Lettering lettering(cr, text, weight, points, reading);
    if (const double advance = lettering.advance(); advance > room)
        lettering = Lettering(cr, text, weight, points * room / advance, reading);
    lettering.show(cr, (page_width - lettering.advance()) / 2, baseline);
}

std::string size_and_author(const SheetPage& page)
{
    const Printable& p = *page.printable;
    std::string line = std::to_string(p.puzzle.width) + " \u00d7 " + std::to_string(p.puzzle.height);
    // The author's name reads in its own direction, kept apart from the
    // numbers after it (first strong isolate to pop directional isolate):
    // an Arabic name would otherwise turn "2 × 1" into "1 × 2".
    if (!p.author.empty())
        line = "\u2068" + p.author + "\u2069  \u00b7  " + line;
    if (page.answer)
        line += std::string("  \u00b7  ") + _("solution");
    return line;
}

void line_at(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

// The light lines around the clue cells right of the grid and below it.
void clue_cells(cairo_t* cr, const Sheet& s)
{
    const double right = s.left + s.cols * s.cell, bottom = s.top + s.rows * s.cell;
    const double clues_right = s.clue_left(s.row_clue_cells), clues_bottom = s.clue_top(s.col_clue_cells);
    for (int r = 0; r <= s.rows; ++r)
        line_at(cr, right, s.top + r * s.cell, clues_right, s.top + r * s.cell);
    for (int k = 1; k <= s.row_clue_cells; ++k)
        line_at(cr, s.clue_left(k), s.top, s.clue_left(k), bottom);
    for (int c = 0; c <= s.cols; ++c)
        line_at(cr, s.left + c * s.cell, bottom, s.left + c * s.cell, clues_bottom);
    for (int k = 1; k <= s.col_clue_cells; ++k)
        line_at(cr, s.left, s.clue_top(k), right, s.clue_top(k));
    cairo_set_source_rgb(cr, CLUE_LINE_GREY, CLUE_LINE_GREY, CLUE_LINE_GREY);
    cairo_set_line_width(cr, s.thin);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);
}

void filled_cells(cairo_t* cr, const Sheet& s, const Picture& answer)
{
    for (int r = 0; r < s.rows; ++r)
        for (int c = 0; c < s.cols; ++c)
            if (answer.at(r, c))
                cairo_rectangle(cr, s.left + c * s.cell, s.top + r * s.cell, s.cell, s.cell);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
}

// The thin lines first, the heavy ones over them; the heavy ones' square
// ends close the corners.
void grid(cairo_t* cr, const Sheet& s)
{
    const double right = s.left + s.cols * s.cell, bottom = s.top + s.rows * s.cell;
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (bool heavy : {false, true}) {
        for (int r = 0; r <= s.rows; ++r)
            if (heavy_line(r, s.rows) == heavy)
                line_at(cr, s.left, s.top + r * s.cell, right, s.top + r * s.cell);
        for (int c = 0; c <= s.cols; ++c)
            if (heavy_line(c, s.cols) == heavy)
                line_at(cr, s.left + c * s.cell, s.top, s.left + c * s.cell, bottom);
        cairo_set_line_width(cr, heavy ? s.heavy : s.thin);
        cairo_set_line_cap(cr, heavy ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_BUTT);
        cairo_stroke(cr);
    }
}

// A number centred in the cell at (x, y) by its ink, so one digit and two
// stand alike.
void number_in_cell(cairo_t* cr, int number, double x, double y, double cell)
{
    const std::string text = std::to_string(number);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_move_to(cr, x + (cell - extents.width) / 2 - extents.x_bearing,
                  y + (cell - extents.height) / 2 - extents.y_bearing);
    cairo_show_text(cr, text.c_str());
}

void clue_numbers(cairo_t* cr, const Sheet& s, const Puzzle& puzzle)
{
    const CairoFontFace face = number_face();
    cairo_set_font_face(cr, face.get());
    cairo_set_font_size(cr, s.number_points);
    cairo_set_source_rgb(cr, 0, 0, 0);
    // An empty line shows its 0, as on the screen.
    auto numbers = [](const Runs& runs) { return runs.empty() ? Runs{0} : runs; };
    for (int r = 0; r < s.rows; ++r) {
        Runs runs = numbers(puzzle.rows[r]);
        for (std::size_t k = 0; k < runs.size(); ++k)
            number_in_cell(cr, runs[k], s.clue_left(static_cast<int>(k)), s.top + r * s.cell, s.cell);
    }
    for (int c = 0; c < s.cols; ++c) {
        Runs runs = numbers(puzzle.cols[c]);
        for (std::size_t k = 0; k < runs.size(); ++k)
            number_in_cell(cr, runs[k], s.left + c * s.cell, s.clue_top(static_cast<int>(k)), s.cell);
    }
}

}  // namespace

void draw_page(cairo_t* cr, const SheetPage& page, const Sheet& s)
{
    const Printable& p = *page.printable;
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    centred_line(cr, isolated(p.title), Weight::bold, Reading::as_its_text, TITLE_POINTS, s.width, s.title_baseline);
    centred_line(cr, size_and_author(page), Weight::regular, Reading::left_to_right, LINE_POINTS, s.width,
                 s.line_baseline);
    clue_cells(cr, s);
    if (page.answer && p.answer)
        filled_cells(cr, s, *p.answer);
    grid(cr, s);
    clue_numbers(cr, s, p.puzzle);
}

}  // namespace tovprint
