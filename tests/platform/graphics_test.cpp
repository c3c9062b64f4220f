/*
 * Draws with the BGI-style calls and checks the result in two ways: by reading pixels back through
 * getpixel, and by looking into the screen of plat::machine(), its plane, palette and version
 * counter. That machine is shared by the whole process, so the fixture calls fresh_screens()
 * before each test, and tests that draw several figures call it again between them. Expected
 * pictures are rows of text compared with what area() reads. Colour and fill are set again after a
 * reset before the next figure is drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/machine_fixture.h"

namespace {

// The pixels of a small area as rows of colour digits, '.' for colour 0.
std::vector<std::string> area(int left, int top, int width, int height)
{
    std::vector<std::string> rows;
    for (int y = top; y < top + height; ++y) {
        std::string row;
        for (int x = left; x < left + width; ++x) {
            const int c = getpixel(x, y);
            // Colours from 10 up become letters: 10 is 'a', 15 is 'f'.
            row += c ? static_cast<char>(c < 10 ? '0' + c : 'a' + c - 10) : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

using Rows = std::vector<std::string>;

class Graphics : public testing::Test {
protected:
    void SetUp() override { fresh_screens(); }
};

TEST_F(Graphics, InitgraphClearsThePlaneAndSetsTheStartLevels)
{
    // Plane and palette are both spoilt first, so the checks cannot pass just because nothing had
    // been drawn.
    setfillstyle(SOLID_FILL, 9);
    bar(0, 0, 639, 399);
    setrgbpalette(3, 15, 15, 15);
    fresh_screens();
    const plat::ScreenImage& s = plat::machine().screen;
    // ASSERT stops at the first wrong pixel instead of reporting each one.
    for (std::uint8_t p : s.plane)
        ASSERT_EQ(p, 0);
    // Entries not set below stay {0, 0, 0}, and the comparison covers them too.
    std::array<plat::Level, 16> expected{};
    expected[1] = {0, 0, 12};
    expected[2] = {0, 12, 0};
    expected[4] = {12, 0, 0};
    expected[6] = {12, 12, 0};
    expected[7] = {11, 11, 11};
    EXPECT_EQ(s.palette, expected);
}

TEST_F(Graphics, BarPaintsAllFourEdgesAndNoOutline)
{
    setfillstyle(SOLID_FILL, 2);
    // Both corners belong to the bar: columns 2 to 5 and rows 1 to 3, 4 x 3 = 12 pixels.
    bar(2, 1, 5, 3);
    const Rows painted = {"........", "..2222..", "..2222..", "..2222..", "........"};
    EXPECT_EQ(area(0, 0, 8, 5), painted);
    // Without this reset the first bar's pixels would satisfy the second check.
    fresh_screens();
    setfillstyle(SOLID_FILL, 2);
    bar(5, 3, 2, 1);  // corners given the other way round
    EXPECT_EQ(area(0, 0, 8, 5), painted);
}

TEST_F(Graphics, PatternIsLaidFromTheScreenOriginWhateverTheBarsCorner)
{
    // A diagonal: row k lights column k of every 8 x 8 block of the screen.
    const char diagonal[8] = {'\x80', 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
    setfillstyle(SOLID_FILL, 4);
    bar(0, 0, 15, 15);
    setfillpattern(diagonal, 7);
    // A pixel is lit where x % 8 equals y % 8. In row 2 of the screen that is x = 10 alone, since
    // x = 2 lies left of the bar; in row 3 it is x = 3 and x = 11. A pattern laid from the bar's
    // corner would light (3, 2) instead.
    bar(3, 2, 12, 10);
    EXPECT_EQ(area(0, 0, 14, 12), (Rows{
                                      "44444444444444",
                                      "44444444444444",
                                      "444.......7..4",
                                      "4447.......7.4",
                                      "444.7.......74",
                                      "444..7.......4",
                                      "444...7......4",
                                      "444....7.....4",
                                      "444.....7....4",
                                      "444......7...4",
                                      "444.......7..4",
                                      "44444444444444",
                                  }))
        << "0 bits paint colour 0 over what was there";
}

TEST_F(Graphics, PatternRowZeroAndBitSevenStandAtAnAlignedCorner)
{
    // Written as a character because the integer 0x80 does not fit a signed char, and braces
    // refuse the narrowing. The bar starts at multiples of 8, so its corner meets row 0 and bit 7
    // of the pattern.
    const char corner[8] = {'\x80', 0, 0, 0, 0, 0, 0, 0};
    setfillpattern(corner, 7);
    bar(16, 8, 23, 15);
    EXPECT_EQ(getpixel(16, 8), 7);
    EXPECT_EQ(getpixel(17, 8), 0);
    EXPECT_EQ(getpixel(16, 9), 0);
}

TEST_F(Graphics, LineIncludesBothEndPointsInEitherDirection)
{
    setcolor(1);
    line(1, 1, 5, 1);
    line(6, 4, 6, 2);
    line(0, 3, 2, 5);
    line(3, 5, 3, 5);  // a single point
    EXPECT_EQ(area(0, 0, 8, 6), (Rows{
                                    "........",
                                    ".11111..",
                                    "......1.",
                                    "1.....1.",
                                    ".1....1.",
                                    "..11....",
                                }));
}

TEST_F(Graphics, LinesOfEverySlopeReachTheirEndPointsOnePixelAStep)
{
    const std::vector<std::array<int, 4>> lines = {{0, 0, 7, 3}, {7, 3, 0, 0}, {2, 0, 0, 7}, {0, 7, 7, 0}, {5, 5, 0, 1}};
    for (const auto& l : lines) {
        // The count below takes in the whole 8 x 8 area, so the line before must be gone.
        fresh_screens();
        setcolor(1);
        line(l[0], l[1], l[2], l[3]);
        EXPECT_EQ(getpixel(l[0], l[1]), 1);
        EXPECT_EQ(getpixel(l[2], l[3]), 1);
        int lit = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                lit += getpixel(x, y) != 0;
        // The longer of the two distances gives the steps, plus one for the starting point: (0, 0)
        // to (7, 3) lights 7 + 1 = 8 pixels.
        EXPECT_EQ(lit, std::max(std::abs(l[2] - l[0]), std::abs(l[3] - l[1])) + 1) << "one pixel a step";
    }
}

TEST_F(Graphics, LineCoversTheSamePixelsDrawnEitherWayRound)
{
    // From (0, 0) to (2, 1) the middle pixel lies exactly between rows 0 and 1. Rounding that
    // depends on the direction of drawing would choose a different row each way.
    const std::vector<std::array<int, 4>> lines = {{0, 0, 2, 1}, {1, 0, 0, 3}, {0, 5, 7, 2}, {3, 3, 6, 6}};
    for (const auto& l : lines) {
        fresh_screens();
        setcolor(1);
        line(l[0], l[1], l[2], l[3]);
        const Rows forward = area(0, 0, 8, 8);
        fresh_screens();
        setcolor(1);
        line(l[2], l[3], l[0], l[1]);
        EXPECT_EQ(area(0, 0, 8, 8), forward) << l[0] << "," << l[1] << " to " << l[2] << "," << l[3];
    }
}

TEST_F(Graphics, DrawingIsClippedAtTheScreenEdges)
{
    setcolor(1);
    line(-100, 10, 1000, 10);
    line(-5, -5, -1, -1);
    line(700, 500, 9000, 500);
    line(-30000, 30000, 30000, -30000);  // crosses the screen at x + y = 0: only (0, 0)
    setfillstyle(SOLID_FILL, 2);
    // Only columns 0 and 1 of rows 0 to 2 are on the screen, 6 pixels. They cover (0, 0), the one
    // point the steep line left.
    bar(-5, -5, 1, 2);
    bar(638, 398, 30000, 30000);
    for (int x = 0; x < 640; ++x)
        ASSERT_EQ(getpixel(x, 10), 1) << x;
    EXPECT_EQ(area(0, 0, 3, 4), (Rows{"22.", "22.", "22.", "..."}));
    EXPECT_EQ(area(637, 397, 3, 3), (Rows{"...", ".22", ".22"}));
    // Reading outside the screen gives 0, the same as an unlit pixel.
    EXPECT_EQ(getpixel(-1, 0), 0);
    EXPECT_EQ(getpixel(640, 0), 0);
    int lit = 0;
    for (std::uint8_t p : plat::machine().screen.plane)
        lit += p != 0;
    // The full row 10, the 6 pixels at the top left and 2 x 2 at the bottom right. The point (0,
    // 0) is already among the 6, and a clipped line that wrapped onto another row would raise the
    // count.
    EXPECT_EQ(lit, 640 + 6 + 4);
}

TEST_F(Graphics, PaletteChangeRecoloursWhatIsDrawnAndKeepsItsNumbers)
{
    setfillstyle(SOLID_FILL, 2);
    bar(0, 0, 3, 3);
    const auto before = plat::machine().screen_version;
    setrgbpalette(2, 0, 8, 0);
    EXPECT_GT(plat::machine().screen_version, before);
    EXPECT_EQ(getpixel(1, 1), 2);
    EXPECT_EQ(plat::machine().screen.palette[2], (plat::Level{0, 8, 0}));
}

TEST_F(Graphics, EveryDrawingCallMarksTheScreenChanged)
{
    // A reference, so it shows the counter after each draw, while before is a copy taken ahead of
    // it.
    auto& version = plat::machine().screen_version;
    // The lambdas capture nothing and therefore convert to plain function pointers.
    for (auto draw : std::vector<void (*)()>{[] { line(0, 0, 1, 1); }, [] { bar(0, 0, 1, 1); }}) {
        const auto before = version;
        draw();
        EXPECT_GT(version, before);
    }
}

}  // namespace
