#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "platform/machine.h"
#include "screen/glyphs.h"

using namespace screen;

namespace {

struct PatternCase {
    int number;
    Glyph pattern;
};

const PatternCase patterns[] = {
    {0, {0x00, 0x3C, 0x24, 0x24, 0x24, 0x24, 0x24, 0x3C}},   // one digit, centred
    {7, {0x00, 0x3C, 0x24, 0x24, 0x04, 0x04, 0x04, 0x04}},
    {12, {0x00, 0x6F, 0x21, 0x21, 0x2F, 0x28, 0x28, 0x7F}},  // tens in columns 0 to 3
    {80, {0x00, 0xFF, 0x99, 0x99, 0xF9, 0x99, 0x99, 0xFF}},
    {99, {0x00, 0xFF, 0x99, 0x99, 0xFF, 0x11, 0x11, 0xFF}},
};

class Glyphs : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::machine().screen = {};
        makenumpat();
    }
    static int at(int x, int y) { return getpixel(x, y); }
};

TEST_F(Glyphs, NumpatHoldsEveryNumberComposedFromTheDigitTables)
{
    for (const PatternCase& c : patterns)
        EXPECT_EQ(numpat[c.number], c.pattern) << "number " << c.number;
}

TEST_F(Glyphs, TensDigitsAreTheOnesDigitsInTheHighHalf)
{
    const std::uint8_t one[8] = {0x00, 0x60, 0x20, 0x20, 0x20, 0x20, 0x20, 0x70};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(tensglyph[8 + k], one[k]);
}

TEST_F(Glyphs, MakenumpatAgainGivesTheSameBytes)
{
    auto before = numpat;
    makenumpat();
    EXPECT_EQ(numpat, before);
}

TEST_F(Glyphs, DrawnumPaintsTheWholeBlockLitInColourSeven)
{
    drawnum(12, 16, 24);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            bool lit = numpat[12][y] & (0x80 >> x);
            EXPECT_EQ(at(16 + x, 24 + y), lit ? 7 : 0) << x << "," << y;
        }
    EXPECT_EQ(at(15, 25), 0);
    EXPECT_EQ(at(24, 25), 0);
}

TEST_F(Glyphs, TwoDigitNeighboursTouchWithoutAGap)
{
    drawnum(80, 8, 8);
    drawnum(80, 16, 8);
    for (int x = 8; x < 24; ++x)
        EXPECT_EQ(at(x, 9), 7) << x;
    for (int x = 8; x < 24; ++x)
        EXPECT_EQ(at(x, 8), 0) << x;  // the top row of a block is blank
}

TEST_F(Glyphs, ANumberDrawnOverAnotherReplacesIt)
{
    drawnum(88, 0, 0);
    drawnum(1, 0, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            bool lit = numpat[1][y] & (0x80 >> x);
            EXPECT_EQ(at(x, y), lit ? 7 : 0) << x << "," << y;
        }
}

TEST_F(Glyphs, NumbersOutsideTheTableDrawABlankBlock)
{
    for (int n : {100, -1, 255, 32767}) {
        drawnum(88, 8, 0);
        drawnum(static_cast<std::int16_t>(n), 8, 0);
        for (int y = 0; y < 8; ++y)
            for (int x = 8; x < 16; ++x)
                ASSERT_EQ(at(x, y), 0) << "number " << n << " at " << x << "," << y;
    }
}

}  // namespace
