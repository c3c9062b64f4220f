// Where the drawing goes on the page.
#include <gtest/gtest.h>

#include <cmath>

#include "tovprint/layout.h"
#include "tovprint/paper.h"

namespace {

using tovprint::place;
using tovprint::Rect;

struct Case {
    const char* name;
    Rect bounds;
    double scale;  // points per screen pixel on A4
};

TEST(Layout, TakesTheLargestScaleThatFitsUpToTheLargestCell)
{
    // The expected scales follow from a 36-point margin on each side of A4: 595 - 72 = 523 across
    // and 842 - 72 = 770 down. The smaller quotient decides: for 100 by 390, 523 / 100 is 5.23 but
    // 770 / 390 is about 1.97.
    const Case cases[] = {
        {"a small puzzle stops at the largest cell", {0, 0, 72, 56}, 3},
        {"a wide one fits the width", {0, 0, 400, 100}, 523.0 / 400},
        {"a tall one fits the height", {0, 0, 100, 390}, 770.0 / 390},
        {"the whole screen", {0, 0, 640, 400}, 523.0 / 640},
    };
    for (const Case& c : cases) {
        tovprint::Placement p = place(c.bounds, 595, 842, 1, false);
        EXPECT_DOUBLE_EQ(p.scale, c.scale) << c.name;
        EXPECT_DOUBLE_EQ(p.left * 2 + c.bounds.w * p.scale, 595) << c.name << ": centred across";
        EXPECT_DOUBLE_EQ(p.top * 2 + c.bounds.h * p.scale, 842) << c.name << ": centred down";
    }
}

TEST(Layout, WholeUnitsKeepEveryPixelTheSameSizeOnTheDevice)
{
    // One point is 1/72 inch, so at 300 units to the inch the margin is 150 units and 2479 - 300 =
    // 2179 remain across. At width 640 the scale is 3, since 4 would need 2560.
    const double units_per_point = 300.0 / 72;
    const double margin = 36 * units_per_point;
    for (int width : {8, 130, 333, 640}) {
        Rect bounds{10, 20, width, width * 5 / 8};
        tovprint::Placement p = place(bounds, 2479, 3508, units_per_point, true);
        EXPECT_EQ(p.scale, std::floor(p.scale)) << width;
        EXPECT_EQ(p.left, std::floor(p.left)) << width;
        EXPECT_EQ(p.top, std::floor(p.top)) << width;
        EXPECT_GE(p.left, margin) << width;
        EXPECT_LE(p.left + bounds.w * p.scale, 2479 - margin) << width;
        // Whole positions can miss the exact centre by half a unit: 2479 - 3 * 640 leaves 559,
        // which is odd.
        EXPECT_NEAR(p.left * 2 + bounds.w * p.scale, 2479, 1) << width << ": centred";
        // A whole scale is the largest allowed if one more would pass either the cell limit or the
        // paper.
        bool at_largest_cell = p.scale + 1 > tovprint::MAX_POINTS_PER_PIXEL * units_per_point;
        bool larger_fits = bounds.w * (p.scale + 1) <= 2479 - 2 * margin && bounds.h * (p.scale + 1) <= 3508 - 2 * margin;
        EXPECT_TRUE(at_largest_cell || !larger_fits) << width << ": scale " << p.scale << " could be larger";
    }
}

}  // namespace
