// cairo's and Pango's objects held so that they are destroyed with their
// holder, and cairo's byte sink for a PDF or PNG file kept in memory.
#pragma once

#include <cairo.h>
#include <pango/pango.h>

#include <memory>
#include <string>

namespace tovprint {

struct CairoDestroy {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
};

struct PangoDestroy {
    void operator()(PangoContext* context) const { g_object_unref(context); }
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
    void operator()(PangoFontDescription* font) const { pango_font_description_free(font); }
    void operator()(PangoLayoutIter* runs) const { pango_layout_iter_free(runs); }
    void operator()(char* text) const { g_free(text); }  // one GLib gives
};

using CairoContext = std::unique_ptr<cairo_t, CairoDestroy>;
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoDestroy>;
using CairoFontFace = std::unique_ptr<cairo_font_face_t, CairoDestroy>;
using PangoContextHandle = std::unique_ptr<PangoContext, PangoDestroy>;
using PangoLayoutHandle = std::unique_ptr<PangoLayout, PangoDestroy>;
using PangoFont = std::unique_ptr<PangoFontDescription, PangoDestroy>;
using PangoRuns = std::unique_ptr<PangoLayoutIter, PangoDestroy>;
using GText = std::unique_ptr<char, PangoDestroy>;

// A cairo write function: appends the bytes to the std::string `closure`
// points to.
cairo_status_t append_to_string(void* closure, const unsigned char* data, unsigned int length);

}  // namespace tovprint
