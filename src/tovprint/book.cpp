/*
 * Turns a list of puzzles and their solver verdicts into planned pages, then into PDF or PNG
 * bytes. make_paper_book gets the verdicts, words the doubts, takes the answers if asked and hands
 * over to plan_paper_book, which pairs each puzzle with its entry and its shape for the layout.
 * render_book draws that plan later through cairo. Printables, verdicts, entries and shapes share
 * one index, and the entries point into the caller's printables, so that vector must stay alive
 * and unmoved until rendering is done.
 */
#include "tovprint/book.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "tovprint/cairo_handles.h"
#include "tovprint/decided.h"
#include "system/language.h"

namespace tovprint {

namespace {

// Writes `error` only on a failure, so a success leaves an earlier message as it was.
bool failed(cairo_status_t status, std::string& error)
{
    if (status == CAIRO_STATUS_SUCCESS)
        return false;
    error = plat::formatted(_("cannot draw the page: %s"), cairo_status_to_string(status));
    return true;
}

bool render_pdf(const PaperBook& book, std::string& bytes, std::string& error)
{
    const PagePlan& first = book.pages[0];
    CairoSurface surface(cairo_pdf_surface_create_for_stream(append_to_string, &bytes, first.width, first.height));
    const std::string title = book.entries.size() == 1 ? book.entries[0].printable->title : "Tovarin puzzles";
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "tovprint");
    CairoContext cr(cairo_create(surface.get()));
    for (std::size_t i = 0; i < book.pages.size(); ++i) {
        // Pages of one book may be upright or turned, and cairo wants a page's size set before
        // anything is drawn on it.
        cairo_pdf_surface_set_size(surface.get(), book.pages[i].width, book.pages[i].height);
        draw_book_page(cr.get(), book.pages, i, book.entries);
        cairo_show_page(cr.get());
    }
    // A cairo context keeps its first error and ignores later drawing, so one check after the loop
    // covers every page. It is read here because the reset below drops the context.
    cairo_status_t status = cairo_status(cr.get());
    cr.reset();
    // Finishing writes the rest of the PDF through the stream callback, so `bytes` is complete,
    // and a write error known, only after this.
    cairo_surface_finish(surface.get());
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_status(surface.get());
    return !failed(status, error);
}

bool render_png(const PaperBook& book, std::string& bytes, std::string& error)
{
    // Plans are in points, 72 to the inch: at 144 DPI the factor would be 2, and a page 600 points
    // wide would take 1200 pixels. The scale below lets the drawing code keep to points.
    const double units_per_point = IMAGE_DPI / 72;
    const PagePlan& page = book.pages[0];
    CairoSurface surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::round(page.width * units_per_point)),
                                   static_cast<int>(std::round(page.height * units_per_point))));
    CairoContext cr(cairo_create(surface.get()));
    cairo_scale(cr.get(), units_per_point, units_per_point);
    draw_book_page(cr.get(), book.pages, 0, book.entries);
    cairo_status_t status = cairo_status(cr.get());
    cr.reset();
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_write_to_png_stream(surface.get(), append_to_string, &bytes);
    return !failed(status, error);
}

// The longest clue decides how many clue cells the whole board sets aside: lines of 2, 0 and 3
// runs give 3.
int most_runs(const std::vector<foreign::Runs>& lines)
{
    std::size_t most = 1;  // an empty line still shows its 0
    for (const foreign::Runs& runs : lines)
        most = std::max(most, runs.size());
    return static_cast<int>(most);
}

}  // namespace

std::string doubt(std::size_t number, const Printable& p, const puzzles::Verdict& verdict, double seconds)
{
    const char* name = p.puzzle.name.c_str();
    // This comes before the verdict's own answer, which counts only for a puzzle within the
    // solver's reach.
    if (Beyond beyond = beyond_solver(p.puzzle); beyond != Beyond::within) {
        if (beyond == Beyond::runlength)
            return plat::formatted(_("puzzle %zu, %s: none: the page prints, but no picture fits its clues"), number,
                                   name);
        return plat::formatted(_("puzzle %zu, %s: not checked: %s"), number, name,
                               decided_words(p.puzzle, verdict, seconds).c_str());
    }
    switch (verdict.answer) {
    case puzzles::Answer::unique: return {};
    case puzzles::Answer::multiple:
        return plat::formatted(_("puzzle %zu, %s: multiple: the page prints, but solvers will find more than one "
                                 "answer"),
                               number, name);
    case puzzles::Answer::none:
        return plat::formatted(_("puzzle %zu, %s: none: the page prints, but no picture fits its clues"), number,
                               name);
    case puzzles::Answer::undecided: break;
    }
    return plat::formatted(_("puzzle %zu, %s: undecided: tovsolve did not decide it in %d seconds"), number, name,
                           static_cast<int>(seconds));
}

namespace {

// The line under the title of a puzzle known not to fit exactly one picture.
std::string page_warning(const Printable& p, const puzzles::Verdict& verdict)
{
    const Beyond beyond = beyond_solver(p.puzzle);
    if (beyond == Beyond::runlength || (beyond == Beyond::within && verdict.answer == puzzles::Answer::none))
        return _("No picture fits these clues.");
    if (beyond == Beyond::within && verdict.answer == puzzles::Answer::multiple)
        return _("More than one picture fits these clues: solvers will find more than one answer.");
    // An undecided or unchecked puzzle gets no line on its page, though doubt still words a note
    // for it.
    return {};
}

}  // namespace

std::string strictly_refused(const std::string& doubted)
{
    return plat::formatted(_("%s; with --strict nothing is printed"), doubted.c_str());
}

BoardShape shape_of(const Printable& printable, bool warned)
{
    const puzzles::Puzzle& puzzle = printable.puzzle;
    // Only rows are searched, since the flag widens row clue cells alone; column numbers are
    // stacked. A run of 99 leaves it false, 100 sets it.
    const bool three_digits = std::any_of(puzzle.rows.begin(), puzzle.rows.end(), [](const foreign::Runs& runs) {
        return std::any_of(runs.begin(), runs.end(), [](int run) { return run >= 100; });
    });
    return {puzzle.width, puzzle.height, most_runs(puzzle.rows), most_runs(puzzle.cols), warned, three_digits};
}

bool plan_paper_book(const std::vector<Printable>& printables, const std::vector<puzzles::Verdict>& verdicts, double seconds,
                     const BookSettings& settings, PaperBook& book, std::string& error)
{
    book = {};
    std::vector<BoardShape> shapes;
    for (std::size_t i = 0; i < printables.size(); ++i) {
        const Printable& p = printables[i];
        BookEntry entry{&p, decided_words(p.puzzle, verdicts[i], seconds), page_warning(p, verdicts[i])};
        // The layout adds the warning line's height only when the entry has a warning, so the two
        // must come from the same text.
        shapes.push_back(shape_of(p, !entry.warning.empty()));
        book.entries.push_back(std::move(entry));
    }
    return plan_book(shapes, settings, book.pages, error);
}

bool make_paper_book(std::vector<Printable>& printables, const BookSettings& settings, bool strict, PaperBook& book,
                     std::vector<std::string>& notes, std::string& error)
{
    const solver::SolveSettings solving;
    const std::vector<puzzles::Verdict> verdicts = verdicts_of(printables, solving);
    book = {};
    for (std::size_t i = 0; i < printables.size(); ++i) {
        const std::string doubted = doubt(i + 1, printables[i], verdicts[i], solving.seconds);
        // With `strict` the first doubted puzzle ends the run, before any note is added or answer
        // taken, and leaves the book empty.
        if (!doubted.empty() && strict) {
            error = strictly_refused(doubted);
            return false;
        }
        if (!doubted.empty())
            notes.push_back(doubted);
    }
    // Answers go into the printables before planning, which then sees them only as const and
    // stores pointers to them.
    if (settings.answers)
        for (std::size_t i = 0; i < printables.size(); ++i)
            if (!take_answer(printables[i], verdicts[i], solving.seconds, error))
                return false;
    return plan_paper_book(printables, verdicts, solving.seconds, settings, book, error);
}

bool render_book(const PaperBook& book, Format format, std::string& bytes, std::string& error)
{
    // The renderers append to `bytes`, so old content would end up in front of the new file. After
    // a failure it may hold part of one.
    bytes.clear();
    // Both renderers read pages[0] unasked, so an empty plan has to stop here.
    if (book.pages.empty()) {
        error = plat::formatted(_("cannot draw the page: %s"), _("there is no page"));
        return false;
    }
    return format == Format::PDF ? render_pdf(book, bytes, error) : render_png(book, bytes, error);
}

}  // namespace tovprint
