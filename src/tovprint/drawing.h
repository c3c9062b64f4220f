// What of a screen gets printed: every pixel not in colour 0, as rectangles.
#pragma once

#include <vector>

#include "system/screen_image.h"

namespace tovprint {

// In screen pixels; w and h are 0 for nothing.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
};

struct Drawing {
    Rect bounds;              // the smallest box holding every drawn pixel
    std::vector<Rect> rects;  // cover exactly the drawn pixels, never overlapping
    bool empty() const { return rects.empty(); }
};

// Runs of drawn pixels along a row become rectangles, and a run repeated in
// the rows below grows downwards, so a grid line or a column of a digit is
// one rectangle: the page stays small and fills without seams.
Drawing drawing_of(const plat::ScreenImage& screen);

}  // namespace tovprint
