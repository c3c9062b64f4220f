/*
 * Renders laid-out puzzle pages through cairo into a string of bytes. pages_of lists the pages,
 * and render_book sends them all to the PDF renderer or the first one to the PNG renderer. Both
 * lay out each sheet from its puzzle, draw it in points and leave cairo's errors to one check at
 * the end. A failed render may leave part of a file in the bytes, so they count only when the
 * result is true.
 */
#include "tovprint/book.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "tovprint/cairo_handles.h"
#include "tovprint/puzzle_page.h"
#include "tovprint/sheet.h"
#include "system/language.h"

namespace tovprint {

namespace {

// True means failure, with the message set; the renderers return its opposite.
bool failed(cairo_status_t status, std::string& error)
{
    if (status == CAIRO_STATUS_SUCCESS)
        return false;
    error = plat::formatted(_("cannot draw the page: %s"), cairo_status_to_string(status));
    return true;
}

bool render_pdf(const std::vector<SheetPage>& pages, const Paper& paper, std::string& bytes, std::string& error)
{
    CairoSurface surface(cairo_pdf_surface_create_for_stream(append_to_string, &bytes, paper.width, paper.height));
    // Compares addresses, not contents: a puzzle and its answer page share one Printable, so the
    // two together still take the puzzle's title.
    const bool one_puzzle = std::all_of(pages.begin(), pages.end(),
                                        [&](const SheetPage& page) { return page.printable == pages[0].printable; });
    const std::string title = one_puzzle ? pages[0].printable->title : std::string("Tovarin puzzles");
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "tovprint");
    CairoContext cr(cairo_create(surface.get()));
    for (const SheetPage& page : pages) {
        Sheet sheet = lay_out(page.printable->puzzle, paper);
        // The size has to be set before anything is drawn on the page; sheets may differ in size
        // from one another.
        cairo_pdf_surface_set_size(surface.get(), sheet.width, sheet.height);
        draw_page(cr.get(), page, sheet);
        cairo_show_page(cr.get());
    }
    // A cairo context keeps its first error and ignores later drawing, so one look after the loop
    // covers every page.
    cairo_status_t status = cairo_status(cr.get());
    cr.reset();
    // Finishing writes out the rest of the PDF, so the surface's status is read only after it, and
    // the bytes are not complete before it.
    cairo_surface_finish(surface.get());
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_status(surface.get());
    return !failed(status, error);
}

bool render_png(const SheetPage& page, const Paper& paper, std::string& bytes, std::string& error)
{
    // A point is 1/72 inch: at 144 dots per inch it would be 2 pixels.
    const double units_per_point = IMAGE_DPI / 72;
    Sheet sheet = lay_out(page.printable->puzzle, paper);
    CairoSurface surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::round(sheet.width * units_per_point)),
                                   static_cast<int>(std::round(sheet.height * units_per_point))));
    CairoContext cr(cairo_create(surface.get()));
    // Lets draw_page work in points here just as it does for a PDF.
    cairo_scale(cr.get(), units_per_point, units_per_point);
    draw_page(cr.get(), page, sheet);
    cairo_status_t status = cairo_status(cr.get());
    cr.reset();
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_write_to_png_stream(surface.get(), append_to_string, &bytes);
    return !failed(status, error);
}

}  // namespace

std::vector<SheetPage> pages_of(const std::vector<Printable>& printables, bool answers)
{
    // Each page points into `printables`, which must outlive the pages and not be resized
    // meanwhile. Puzzles A and B with answers give A, B, answer A, answer B.
    std::vector<SheetPage> pages;
    for (const Printable& p : printables)
        pages.push_back({&p, false});
    if (answers)
        for (const Printable& p : printables)
            pages.push_back({&p, true});
    return pages;
}

bool render_book(const std::vector<SheetPage>& pages, const Paper& paper, Format format, std::string& bytes,
                 std::string& error)
{
    // The byte sink only appends, so anything left from before would end up ahead of the new file.
    bytes.clear();
    // Both renderers read pages[0] without checking.
    if (pages.empty()) {
        error = plat::formatted(_("cannot draw the page: %s"), _("there is no page"));
        return false;
    }
    return format == Format::PDF ? render_pdf(pages, paper, bytes, error) : render_png(pages[0], paper, bytes, error);
}

}  // namespace tovprint
