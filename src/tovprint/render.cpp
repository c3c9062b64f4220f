#include "tovprint/render.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <utility>

#include "tovprint/cairo_handles.h"
#include "tovprint/layout.h"
#include "system/language.h"

namespace tovprint {

namespace {

// Every rectangle goes into one path filled once, so that neighbours meet
// without the hairline a renderer may leave between two separate fills.
void draw(cairo_t* cr, const Drawing& drawing, const Placement& at)
{
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const Rect& r : drawing.rects)
        cairo_rectangle(cr, at.left + (r.x - drawing.bounds.x) * at.scale, at.top + (r.y - drawing.bounds.y) * at.scale,
                        r.w * at.scale, r.h * at.scale);
    cairo_fill(cr);
}

// Ends the drawing and the file: what went wrong first, in either, is told.
bool finish(CairoContext cr, CairoSurface surface, std::string& error)
{
    cairo_status_t status = cairo_status(cr.get());
    cr.reset();
    cairo_surface_finish(surface.get());
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS)
        error = plat::formatted(_("cannot draw the page: %s"), cairo_status_to_string(status));
    return status == CAIRO_STATUS_SUCCESS;
}

bool render_pdf(const Drawing& drawing, const Paper& paper, std::string& bytes, std::string& error)
{
    CairoSurface surface(cairo_pdf_surface_create_for_stream(append_to_string, &bytes, paper.width, paper.height));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, "Tovarin puzzle");
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "tovprint");
    CairoContext cr(cairo_create(surface.get()));
    draw(cr.get(), drawing, place(drawing.bounds, paper.width, paper.height, 1, false));
    return finish(std::move(cr), std::move(surface), error);
}

bool render_png(const Drawing& drawing, const Paper& paper, std::string& bytes, std::string& error)
{
    const double units_per_point = IMAGE_DPI / 72;
    const double width = std::round(paper.width * units_per_point);
    const double height = std::round(paper.height * units_per_point);
    CairoSurface surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width), static_cast<int>(height)));
    CairoContext cr(cairo_create(surface.get()));
    draw(cr.get(), drawing, place(drawing.bounds, width, height, units_per_point, true));
    cairo_status_t status = cairo_status(cr.get());
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_write_to_png_stream(surface.get(), append_to_string, &bytes);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = plat::formatted(_("cannot draw the page: %s"), cairo_status_to_string(status));
        return false;
    }
    return finish(std::move(cr), std::move(surface), error);
}

}  // namespace

bool render_page(const Drawing& drawing, const Paper& paper, Format format, std::string& bytes,
                 std::string& error)
{
    bytes.clear();
    return format == Format::PDF ? render_pdf(drawing, paper, bytes, error) : render_png(drawing, paper, bytes, error);
}

}  // namespace tovprint
