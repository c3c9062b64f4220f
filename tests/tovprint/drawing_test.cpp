// The drawn pixels of a screen as rectangles.
#include <gtest/gtest.h>

#include "tovprint/drawing.h"
#include "screens.h"

namespace {

using tovprint::Drawing;
using tovprint::drawing_of;
using tovprint::Rect;

// The plane is stored row by row, so pixel (5, 9) on a screen 640 wide is entry 9 * 640 + 5 =
// 5765. Any value but 0 counts as drawn; the pixels not listed stay as a new ScreenImage has them.
plat::ScreenImage screen_with(std::initializer_list<std::pair<int, int>> pixels)
{
    plat::ScreenImage screen;
    for (auto [x, y] : pixels)
        screen.plane[y * plat::SCREEN_WIDTH + x] = 7;
    return screen;
}

// The rectangles cover every drawn pixel once and nothing else.
testing::AssertionResult covers_exactly(const plat::ScreenImage& screen, const Drawing& drawing)
{
    // Counts instead of flags, so that an overlap shows as 2 and a missed pixel as 0. A rectangle
    // covers x up to x + w - 1 and y up to y + h - 1.
    std::vector<int> covered(screen.plane.size());
    for (const Rect& r : drawing.rects)
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                ++covered[y * plat::SCREEN_WIDTH + x];
    for (int y = 0; y < plat::SCREEN_HEIGHT; ++y)
        for (int x = 0; x < plat::SCREEN_WIDTH; ++x) {
            int times = covered[y * plat::SCREEN_WIDTH + x];
            if (times != (screen.at(x, y) != 0 ? 1 : 0))
                return testing::AssertionFailure() << "(" << x << ", " << y << ") covered " << times << " times";
        }
    return testing::AssertionSuccess();
}

struct Case {
    const char* name;
    plat::ScreenImage screen;
    Rect bounds;
    // 0 means that the number is not checked, only the cover and the bounds.
    std::size_t rects;
};

TEST(Drawing, RectanglesCoverTheDrawnPixelsExactly)
{
    // A rectangle grows down only while the next row has the very same span. The plus has spans of
    // 1, 3 and 1 pixels, so it takes three rectangles; the far corner has a span of 1 above one of
    // 2, so two.
    const Case cases[] = {
        {"one pixel", screen_with({{5, 9}}), {5, 9, 1, 1}, 1},
        {"the far corner", screen_with({{639, 399}, {638, 399}, {639, 398}}), {638, 398, 2, 2}, 2},
        {"the whole top row", [] {
             plat::ScreenImage s;
             for (int x = 0; x < plat::SCREEN_WIDTH; ++x)
                 s.plane[x] = 1;
             return s;
         }(), {0, 0, 640, 1}, 1},
        {"a column grows down", screen_with({{3, 0}, {3, 1}, {3, 2}, {3, 3}}), {3, 0, 1, 4}, 1},
        {"spans that differ stay apart", screen_with({{0, 0}, {1, 0}, {1, 1}}), {0, 0, 2, 2}, 2},
        {"a plus", screen_with({{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}), {0, 0, 3, 3}, 3},
        {"a gap splits a column", screen_with({{4, 0}, {4, 2}}), {4, 0, 1, 3}, 2},
        // The grid reaches x = 81; the blocks of 0 stand at x = 88 and y = 88, lit from x = 90.
        {"a ten by ten grid", puzzle_screen(std::vector<std::string>(10, std::string(10, '.'))), {0, 0, 94, 96}, 0},
    };
    for (const Case& c : cases) {
        Drawing drawing = drawing_of(c.screen);
        EXPECT_TRUE(covers_exactly(c.screen, drawing)) << c.name;
        EXPECT_EQ(drawing.bounds, c.bounds) << c.name;
        if (c.rects) {
            EXPECT_EQ(drawing.rects.size(), c.rects) << c.name;
        }
    }
}

TEST(Drawing, GridLinesBecomeFewRectangles)
{
    plat::ScreenImage screen;
    for (int x = 0; x <= 80; ++x)
        screen.plane[x] = screen.plane[80 * plat::SCREEN_WIDTH + x] = 1;
    // Rows 0 and 80 belong to the lines across. Rows 1 to 79 all hold the same three single
    // pixels, so each column becomes one rectangle of 1 x 79.
    for (int y = 1; y < 80; ++y)
        for (int x : {0, 40, 80})
            screen.plane[y * plat::SCREEN_WIDTH + x] = 1;
    Drawing drawing = drawing_of(screen);
    EXPECT_TRUE(covers_exactly(screen, drawing));
    EXPECT_EQ(drawing.rects.size(), 5u);  // two lines across, three down between them
}

TEST(Drawing, EmptyScreenHasNothing)
{
    // A new ScreenImage has no drawn pixel, which screen_with relies on as well.
    EXPECT_TRUE(drawing_of(plat::ScreenImage{}).empty());
}

}  // namespace
