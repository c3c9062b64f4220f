#include "tovprint/render.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>

#include "tovprint/layout.h"
#include "system/language.h"

namespace tovprint {

namespace {

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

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

bool finish(cairo_t* cr, cairo_surface_t* surface, std::string& error)
{
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_status(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        error = plat::formatted(_("cannot draw the page: %s"), cairo_status_to_string(status));
    return status == CAIRO_STATUS_SUCCESS;
}

bool render_pdf(const Drawing& drawing, const Paper& paper, std::string& bytes, std::string& error)
{
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(append, &bytes, paper.width, paper.height);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "Tovarin puzzle");
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "tovprint");
    cairo_t* cr = cairo_create(surface);
    draw(cr, drawing, place(drawing.bounds, paper.width, paper.height, 1, false));
    bool ok = finish(cr, surface, error);
    cairo_surface_destroy(surface);
    return ok;
}

bool render_png(const Drawing& drawing, const Paper& paper, std::string& bytes, std::string& error)
{
    const double units_per_point = IMAGE_DPI / 72;
    const double width = std::round(paper.width * units_per_point);
    const double height = std::round(paper.height * units_per_point);
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width), static_cast<int>(height));
    cairo_t* cr = cairo_create(surface);
    draw(cr, drawing, place(drawing.bounds, width, height, units_per_point, true));
    cairo_status_t status = cairo_status(cr);
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_write_to_png_stream(surface, append, &bytes);
    if (status != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        error = plat::formatted(_("cannot draw the page: %s"), cairo_status_to_string(status));
        return false;
    }
    bool ok = finish(cr, surface, error);
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace

bool render_page(const Drawing& drawing, const Paper& paper, Format format, std::string& bytes,
                 std::string& error)
{
    bytes.clear();
    return format == Format::PDF ? render_pdf(drawing, paper, bytes, error) : render_png(drawing, paper, bytes, error);
}

}  // namespace tovprint
