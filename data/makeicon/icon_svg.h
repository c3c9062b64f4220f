// The icon's rectangles as a scalable SVG image.
#pragma once

#include <string>
#include <vector>

#include "icon_layout.h"

// The plate, then one path for each run of rectangles of one colour in
// drawing order, on a canvas of ICON_UNITS square with edges kept crisp.
std::string svgtext(const std::vector<IconRect>& rects);
