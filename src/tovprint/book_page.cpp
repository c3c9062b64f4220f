// Map: the text lines (headings, page title and number), the board (clue
// cells, answer cells, grid, clue numbers), the map of a cut board's parts,
// the contents list, and the page that puts them together.
#include "tovprint/book_page.h"

#include <algorithm>
#include <string>

#include "tovprint/bidi_text.h"
#include "tovprint/fonts.h"
#include "system/language.h"

namespace tovprint {

namespace {

constexpr double CLUE_LINE_GREY = 0.6;  // the lines between clue cells, lighter than the grid's
constexpr double MAP_HEIGHT = 34;       // a cut board's map of its parts, at the heading's right

// `text` centred in `room` from `left` on `baseline`, smaller when it would
// not fit.
void centred_line(cairo_t* cr, const std::string& text, Weight weight, Reading reading, double points, double left,
                  double room, double baseline)
{
    Lettering lettering(cr, text, weight, points, reading);
    if (const double advance = lettering.advance(); advance > room && advance > 0)
        lettering = Lettering(cr, text, weight, points * room / advance, reading);
    lettering.show(cr, left + (room - lettering.advance()) / 2, baseline);
}

// `text` from `left`, or ending at `left` with `to_right` false, smaller
// when it would be wider than `room`.
void aligned_line(cairo_t* cr, const std::string& text, Weight weight, double points, double left, double room,
                  double baseline, bool ends_there = false)
{
    Lettering lettering(cr, text, weight, points, Reading::as_its_text);
    if (const double advance = lettering.advance(); advance > room && advance > 0)
        lettering = Lettering(cr, text, weight, points * room / advance, Reading::as_its_text);
    lettering.show(cr, ends_there ? left - lettering.advance() : left, baseline);
}

// The warning under a title, on one line where it fits in type of 6 points
// or more, else on two, broken at the blank nearest its middle.
void warning_lines(cairo_t* cr, const std::string& text, double left, double room, double baseline)
{
    const double advance = Lettering(cr, text, Weight::regular, WARNING_POINTS, Reading::left_to_right).advance();
    const std::size_t blank = text.rfind(' ', text.size() / 2);
    if (advance * MIN_NUMBER_POINTS / WARNING_POINTS <= room || blank == std::string::npos) {
        centred_line(cr, text, Weight::regular, Reading::left_to_right, WARNING_POINTS, left, room, baseline);
        return;
    }
    const double points = MIN_NUMBER_POINTS;
    centred_line(cr, text.substr(0, blank), Weight::regular, Reading::left_to_right, points, left, room,
                 baseline - points * 0.6);
    centred_line(cr, text.substr(blank + 1), Weight::regular, Reading::left_to_right, points, left, room,
                 baseline + points * 0.65);
}


void line_at(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

double line_width(const PlacedBoard& b) { return std::clamp(b.cell / 25, 0.3, 0.6); }

// The light lines around the clue cells left of the grid and above it.
void clue_cells(cairo_t* cr, const PlacedBoard& b)
{
    if (b.row_clue_cells == 0)
        return;
    const double right = b.grid_left + b.part.cols.count * b.cell, bottom = b.grid_top + b.part.rows.count * b.cell;
    const double clues_left = b.row_clue_left(0), clues_top = b.col_clue_top(0);
    for (int r = 0; r <= b.part.rows.count; ++r)
        line_at(cr, clues_left, b.grid_top + r * b.cell, b.grid_left, b.grid_top + r * b.cell);
    for (int k = 0; k < b.row_clue_cells; ++k)
        line_at(cr, b.row_clue_left(k), b.grid_top, b.row_clue_left(k), bottom);
    for (int c = 0; c <= b.part.cols.count; ++c)
        line_at(cr, b.grid_left + c * b.cell, clues_top, b.grid_left + c * b.cell, b.grid_top);
    for (int k = 0; k < b.col_clue_cells; ++k)
        line_at(cr, b.grid_left, b.col_clue_top(k), right, b.col_clue_top(k));
    cairo_set_source_rgb(cr, CLUE_LINE_GREY, CLUE_LINE_GREY, CLUE_LINE_GREY);
    cairo_set_line_width(cr, line_width(b));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);
}

void filled_cells(cairo_t* cr, const PlacedBoard& b, const foreign::Picture& answer)
{
    for (int r = 0; r < b.part.rows.count; ++r)
        for (int c = 0; c < b.part.cols.count; ++c)
            if (answer.at(b.part.rows.first + r, b.part.cols.first + c))
                cairo_rectangle(cr, b.grid_left + c * b.cell, b.grid_top + r * b.cell, b.cell, b.cell);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
}

// A line of the whole board is heavy every fifth and at its edges; a part's
// edges frame it heavy too.
bool heavy(int line, const LineRange& range, int count)
{
    return line % 5 == 0 || line == count || line == range.first || line == range.end();
}

// The thin lines first, the heavy ones over them; the heavy ones' square
// ends close the corners.
void grid(cairo_t* cr, const PlacedBoard& b, const puzzles::Puzzle& puzzle)
{
    const double right = b.grid_left + b.part.cols.count * b.cell, bottom = b.grid_top + b.part.rows.count * b.cell;
    const double thin = line_width(b);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (bool thick : {false, true}) {
        for (int r = 0; r <= b.part.rows.count; ++r)
            if (heavy(b.part.rows.first + r, b.part.rows, puzzle.height) == thick)
                line_at(cr, b.grid_left, b.grid_top + r * b.cell, right, b.grid_top + r * b.cell);
        for (int c = 0; c <= b.part.cols.count; ++c)
            if (heavy(b.part.cols.first + c, b.part.cols, puzzle.width) == thick)
                line_at(cr, b.grid_left + c * b.cell, b.grid_top, b.grid_left + c * b.cell, bottom);
        cairo_set_line_width(cr, thick ? 3 * thin : thin);
        cairo_set_line_cap(cr, thick ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_BUTT);
        cairo_stroke(cr);
    }
}

// A number centred in the box at (x, y) by its ink, so one digit and two
// stand alike; one of three digits is set smaller where it would fill more
// of the box across than THREE_DIGIT_SHARE.
void number_in_cell(cairo_t* cr, int number, double x, double y, double w, double h, double points)
{
    const std::string text = std::to_string(number);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    const bool smaller = text.size() >= 3 && extents.x_advance > THREE_DIGIT_SHARE * w;
    if (smaller) {
        cairo_set_font_size(cr, points * THREE_DIGIT_SHARE * w / extents.x_advance);
        cairo_text_extents(cr, text.c_str(), &extents);
    }
    cairo_move_to(cr, x + (w - extents.width) / 2 - extents.x_bearing, y + (h - extents.height) / 2 - extents.y_bearing);
    cairo_show_text(cr, text.c_str());
    if (smaller)
        cairo_set_font_size(cr, points);
}

// A line's numbers end next to the grid, as puzzle books set them: the last
// run's number in the clue cell beside its first cell.
void clue_numbers(cairo_t* cr, const PlacedBoard& b, const puzzles::Puzzle& puzzle)
{
    const CairoFontFace face = number_face();
    cairo_set_font_face(cr, face.get());
    cairo_set_font_size(cr, b.number_points);
    cairo_set_source_rgb(cr, 0, 0, 0);
    // An empty line shows its 0, as on the screen.
    auto numbers = [](const foreign::Runs& runs) { return runs.empty() ? foreign::Runs{0} : runs; };
    for (int r = 0; r < b.part.rows.count; ++r) {
        const foreign::Runs runs = numbers(puzzle.rows[b.part.rows.first + r]);
        const int first = b.row_clue_cells - static_cast<int>(runs.size());
        for (std::size_t k = 0; k < runs.size(); ++k)
            number_in_cell(cr, runs[k], b.row_clue_left(first + static_cast<int>(k)), b.grid_top + r * b.cell,
                           b.row_pitch, b.cell, b.number_points);
    }
    for (int c = 0; c < b.part.cols.count; ++c) {
        const foreign::Runs runs = numbers(puzzle.cols[b.part.cols.first + c]);
        const int first = b.col_clue_cells - static_cast<int>(runs.size());
        for (std::size_t k = 0; k < runs.size(); ++k)
            number_in_cell(cr, runs[k], b.grid_left + c * b.cell, b.col_clue_top(first + static_cast<int>(k)), b.cell,
                           b.col_pitch, b.number_points);
    }
}

// The whole board's outline cut into its parts, the part on this page
// filled grey: where the page stands in the whole. Returns its width.
double part_map(cairo_t* cr, const PlacedBoard& b, const puzzles::Puzzle& puzzle, double right, double top)
{
    const double scale = MAP_HEIGHT / std::max(puzzle.width, puzzle.height);
    const double w = puzzle.width * scale, h = puzzle.height * scale;
    const double left = right - w;
    cairo_rectangle(cr, left + b.part.cols.first * scale, top + b.part.rows.first * scale, b.part.cols.count * scale,
                    b.part.rows.count * scale);
    cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.5);
    cairo_rectangle(cr, left, top, w, h);
    cairo_stroke(cr);
    return w;
}

void heading(cairo_t* cr, const PlacedBoard& b, const BookEntry& entry)
{
    const Printable& p = *entry.printable;
    const std::string title = numbered_title(b.puzzle + 1, p.title);
    cairo_set_source_rgb(cr, 0, 0, 0);
    if (b.answer) {
        centred_line(cr, title, Weight::bold, Reading::as_its_text, ANSWER_TITLE_POINTS, b.left, b.heading_room,
                     b.top + ANSWER_TITLE_POINTS);
        return;
    }
    double left = b.left, room = b.heading_room;
    if (b.cut()) {
        // The map at the right; the lines centred in what is left beside it.
        const double w = part_map(cr, b, p.puzzle, b.left + b.heading_room, b.top + 2);
        room -= 2 * (w + 6);
        left += w + 6;
        cairo_set_source_rgb(cr, 0, 0, 0);
    }
    centred_line(cr, title, Weight::bold, Reading::as_its_text, TITLE_POINTS, left, room, b.top + TITLE_POINTS * 0.95);
    centred_line(cr, size_and_author(b, p), Weight::regular, Reading::left_to_right, LINE_POINTS, left, room,
                 b.top + TITLE_POINTS * 0.95 + LINE_POINTS * 1.6);
    if (!entry.warning.empty())
        warning_lines(cr, entry.warning, left, room, b.top + PUZZLE_HEADING);
}

void board(cairo_t* cr, const PlacedBoard& b, const BookEntry& entry)
{
    const Printable& p = *entry.printable;
    heading(cr, b, entry);
    clue_cells(cr, b);
    if (b.answer && p.answer)
        filled_cells(cr, b, *p.answer);
    grid(cr, b, p.puzzle);
    if (!b.answer)
        clue_numbers(cr, b, p.puzzle);
}

// A line for each puzzle: its number and title, size, how tovsolve decides
// it, its page, and its answer's page when the book has answers.
void contents(cairo_t* cr, const std::vector<PagePlan>& pages, const PagePlan& page,
              const std::vector<BookEntry>& entries)
{
    const double right = page.width - MARGIN;
    const bool answers = std::any_of(pages.begin(), pages.end(), [](const PagePlan& p) {
        return p.kind == PageKind::answers;
    });
    const double answer_at = right, page_at = answers ? right - 48 : right;
    const double decided_at = page_at - 150, size_at = decided_at - 70;
    double baseline = MARGIN + PAGE_TITLE_HEADING + CONTENTS_POINTS;
    auto row = [&](const std::string& title, const std::string& size, const std::string& decided,
                   const std::string& on, const std::string& answer_on, Weight weight) {
        aligned_line(cr, title, weight, CONTENTS_POINTS, MARGIN, size_at - 8 - MARGIN, baseline);
        aligned_line(cr, size, weight, CONTENTS_POINTS, size_at, decided_at - size_at - 8, baseline);
        aligned_line(cr, decided, weight, CONTENTS_POINTS, decided_at, page_at - decided_at - 40, baseline);
        aligned_line(cr, on, weight, CONTENTS_POINTS, page_at, 40, baseline, true);
        if (answers)
            aligned_line(cr, answer_on, weight, CONTENTS_POINTS, answer_at, 44, baseline, true);
        baseline += CONTENTS_LEADING;
    };
    cairo_set_source_rgb(cr, 0, 0, 0);
    row(_("puzzle"), _("size"), _("decided by tovsolve"), _("page"), _("answer"), Weight::bold);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Printable& p = *entries[i].printable;
        row(numbered_title(i + 1, p.title), size_of(p.puzzle), entries[i].decided,
            std::to_string(page_of(pages, i, false)), answers ? std::to_string(page_of(pages, i, true)) : "",
            Weight::regular);
    }
}

}  // namespace

std::string numbered_title(std::size_t number, const std::string& title)
{
    return std::to_string(number) + ". " + isolated(title);
}

std::string size_of(const puzzles::Puzzle& puzzle)
{
    return std::to_string(puzzle.width) + " \u00d7 " + std::to_string(puzzle.height);
}

std::string size_and_author(const PlacedBoard& board, const Printable& p)
{
    std::string line = size_of(p.puzzle);
    // The author's name reads in its own direction, kept apart from the
    // numbers after it (first strong isolate to pop directional isolate): an
    // Arabic name would otherwise turn "2 × 1" into "1 × 2".
    if (!p.author.empty())
        line = "\u2068" + p.author + "\u2069  \u00b7  " + line;
    if (board.cut())
        line += "  \u00b7  " + plat::formatted(_("part %d of %d: columns %d to %d, rows %d to %d"),
                                               board.part.down * board.parts_across + board.part.across + 1,
                                               board.parts_across * board.parts_down, board.part.cols.first + 1,
                                               board.part.cols.end(), board.part.rows.first + 1,
                                               board.part.rows.end());
    return line;
}

void draw_book_page(cairo_t* cr, const std::vector<PagePlan>& pages, std::size_t index,
                    const std::vector<BookEntry>& entries)
{
    const PagePlan& page = pages[index];
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    const double room = page.width - 2 * MARGIN;
    if (page.kind == PageKind::contents)
        centred_line(cr, _("Contents"), Weight::bold, Reading::left_to_right, PAGE_TITLE_POINTS, MARGIN, room,
                     MARGIN + PAGE_TITLE_POINTS);
    else if (page.kind == PageKind::answers)
        centred_line(cr, _("Solutions"), Weight::bold, Reading::left_to_right, PAGE_TITLE_POINTS, MARGIN, room,
                     MARGIN + PAGE_TITLE_POINTS);
    if (page.kind == PageKind::contents)
        contents(cr, pages, page, entries);
    for (const PlacedBoard& b : page.boards)
        board(cr, b, entries.at(b.puzzle));
    if (pages.size() > 1) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        centred_line(cr, std::to_string(index + 1) + " / " + std::to_string(pages.size()), Weight::regular,
                     Reading::left_to_right, PAGE_NUMBER_POINTS, MARGIN, room, page.height - MARGIN - 4);
    }
}

}  // namespace tovprint
