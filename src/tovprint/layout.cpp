/*
 * Fits a drawing to a page: the tightest of width, height and the size limit sets one scale for
 * both directions, and the space left over is halved to find the corner.
 */
#include "tovprint/layout.h"

#include <algorithm>
#include <cmath>

namespace tovprint {

Placement place(const Rect& bounds, double page_width, double page_height, double units_per_point,
                bool whole_units)
{
    Placement placement;
    // There is nothing to divide by, so the scale stays 0.
    if (bounds.w <= 0 || bounds.h <= 0)
        return placement;
    double margin = MARGIN_POINTS * units_per_point;
    double scale = std::min({(page_width - 2 * margin) / bounds.w, (page_height - 2 * margin) / bounds.h,
                             MAX_POINTS_PER_PIXEL * units_per_point});
    // A scale of 2.7 becomes 2; one below 1 stays fractional, since rounding it down would give 0.
    if (whole_units && scale >= 1)
        scale = std::floor(scale);
    placement.scale = scale;
    placement.left = (page_width - bounds.w * scale) / 2;
    placement.top = (page_height - bounds.h * scale) / 2;
    if (whole_units) {
        placement.left = std::floor(placement.left);
        placement.top = std::floor(placement.top);
    }
    return placement;
}

}  // namespace tovprint
