// Where the drawing stands on the page, and how large.
#pragma once

#include "tovprint/drawing.h"

namespace tovprint {

inline constexpr double MARGIN_POINTS = 36;  // half an inch on every side
// A screen pixel is never printed larger than this, so a cell is at most
// 24 points (8.5 mm) and a small puzzle does not fill the sheet with a few cells.
inline constexpr double MAX_POINTS_PER_PIXEL = 3;

struct Placement {
    double scale = 0;          // page units per screen pixel
    double left = 0, top = 0;  // the page position of the drawing's top left corner
};

// Page size in its own units (points for a PDF, device pixels for an image),
// `units_per_point` converting. The drawing takes the largest scale that
// fits within the margins, centred. With `whole_units` the scale and the
// corner are whole units, so that every screen pixel covers the same number
// of device pixels and no edge falls between two of them.
Placement place(const Rect& bounds, double page_width, double page_height, double units_per_point,
                bool whole_units);

}  // namespace tovprint
