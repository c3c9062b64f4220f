// The icon's rectangles as pixels of a square PNG image.
#pragma once

#include <cstdint>
#include <vector>

#include "icon_layout.h"

// Red, green, blue and alpha for each of size x size pixels, row by row:
// the plate with its rounded corners, the rectangles over it. Each pixel
// takes the share of every shape that covers it.
std::vector<std::uint8_t> rasterise(const std::vector<IconRect>& rects, int size);
