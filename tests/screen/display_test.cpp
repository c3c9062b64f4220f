#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/machine.h"
#include "screen/display.h"
#include "screen/glyphs.h"
#include "screen/theboard.h"

using namespace boards;
using namespace screen;

namespace {

class Display : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::machine().screen = {};
        board = Board{};
        makenumpat();
    }

    // Rows of '#' (filled), 'x' (marked), '?' (the value 3) and '.' (empty).
    static void setcells(const std::vector<std::string>& rows)
    {
        board.rows = static_cast<std::int16_t>(rows.size());
        board.cols = static_cast<std::int16_t>(rows.empty() ? 0 : rows[0].size());
        for (int r = 0; r < board.rows; ++r)
            for (int c = 0; c < board.cols; ++c)
                board.cell[c][r] = std::string(".#x?").find(rows[r][c]);
    }

    // True when the 8 x 8 block at (x, y) shows number n.
    static bool showsnumber(int n, int x, int y)
    {
        for (int k = 0; k < 8; ++k)
            for (int b = 0; b < 8; ++b)
                if (getpixel(x + b, y + k) != ((numpat[n][k] & (0x80 >> b)) ? 7 : 0))
                    return false;
        return true;
    }
    static bool blank(int x, int y)
    {
        for (int k = 0; k < 8; ++k)
            for (int b = 0; b < 8; ++b)
                if (getpixel(x + b, y + k) != 0)
                    return false;
        return true;
    }
};

struct GridCase {
    int rows, cols;
    std::set<int> ys, xs;  // where the lines lie
};

const GridCase grids[] = {
    {10, 10, {0, 1, 8, 16, 24, 32, 40, 41, 48, 56, 64, 72, 80, 81}, {0, 1, 8, 16, 24, 32, 40, 41, 48, 56, 64, 72, 80, 81}},
    // Neither the bottom nor the right edge is doubled.
    {7, 12, {0, 1, 8, 16, 24, 32, 40, 41, 48, 56}, {0, 1, 8, 16, 24, 32, 40, 41, 48, 56, 64, 72, 80, 81, 88, 96}},
};

TEST_F(Display, GridlinesDoubleEveryFifthLineFromTheTopLeft)
{
    for (const GridCase& g : grids) {
        plat::machine().screen = {};
        gridlines(static_cast<std::int16_t>(g.rows), static_cast<std::int16_t>(g.cols));
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x) {
                bool on = (g.ys.count(y) && x <= 8 * g.cols) || (g.xs.count(x) && y <= 8 * g.rows);
                ASSERT_EQ(getpixel(x, y), on ? 1 : 0) << g.rows << "x" << g.cols << " at " << x << "," << y;
            }
    }
}

TEST_F(Display, DrawcellsPaintsFiveByFiveSquaresInTwiceTheState)
{
    setcells({"#x", ".?"});
    drawcells();
    const int colour[2][2] = {{2, 0}, {4, 6}};  // [col][row]
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r)
            for (int y = 8 * r; y < 8 * r + 8; ++y)
                for (int x = 8 * c; x < 8 * c + 8; ++x) {
                    bool inside = x >= 8 * c + 2 && x <= 8 * c + 6 && y >= 8 * r + 2 && y <= 8 * r + 6;
                    ASSERT_EQ(getpixel(x, y), inside ? colour[c][r] : 0) << x << "," << y;
                }
}

TEST_F(Display, DrawcellInColourZeroLeavesTheGridLines)
{
    gridlines(10, 10);
    drawcell(2, 0, 0);
    drawcell(0, 0, 0);
    for (int y = 2; y <= 6; ++y)
        for (int x = 2; x <= 6; ++x)
            EXPECT_EQ(getpixel(x, y), 0);
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(getpixel(1, i), 1);  // the doubled left edge
        EXPECT_EQ(getpixel(i, 1), 1);  // the doubled top edge
        EXPECT_EQ(getpixel(8, i), 1);
    }
}

TEST_F(Display, BlankcellsEmptiesEverySquareAndKeepsGridAndClues)
{
    setcells({"##", "#."});
    gridlines(board.rows, board.cols);
    drawcells();
    makerowclues(board);
    drawrowclues();
    blankcells();
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (x % 8 >= 2 && x % 8 <= 6 && y % 8 >= 2 && y % 8 <= 6) {
                ASSERT_EQ(getpixel(x, y), 0) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(getpixel(0, 5), 1);
    EXPECT_TRUE(showsnumber(2, 24, 0));
}

TEST_F(Display, RowCluesStandRightOfTheBoardNearestFirst)
{
    setcells({"..........", "..........", "###.#.##..", ".........."});
    makerowclues(board);
    drawrowclues();
    EXPECT_TRUE(showsnumber(3, 88, 16));
    EXPECT_TRUE(showsnumber(1, 96, 16));
    EXPECT_TRUE(showsnumber(2, 104, 16));
    EXPECT_TRUE(blank(112, 16));
    EXPECT_TRUE(showsnumber(0, 88, 0));  // a row without filled cells shows 0
}

TEST_F(Display, ColumnCluesStandBelowTheBoardNearestFirst)
{
    std::vector<std::string> rows(10, ".");
    rows[1] = rows[2] = rows[5] = "#";
    setcells(rows);
    makecolclues(board);
    drawcolclues();
    EXPECT_TRUE(showsnumber(2, 0, 88));
    EXPECT_TRUE(showsnumber(1, 0, 96));
    EXPECT_TRUE(blank(0, 104));
}

TEST_F(Display, AFullDerivedLineDrawsExactlyTwentyBlocks)
{
    std::string alternating;
    for (int i = 0; i < 20; ++i)
        alternating += "#.";
    setcells({alternating});
    makerowclues(board);
    drawrowclues();
    for (int k = 0; k < MAXCLUE; ++k)
        EXPECT_TRUE(showsnumber(1, 8 * (board.cols + 1 + k), 0)) << k;
    EXPECT_TRUE(blank(8 * (board.cols + 1 + MAXCLUE), 0));
}

TEST_F(Display, FileCluesStopAtTheFirstZeroAndShowNothingForAnEmptyList)
{
    board.cols = 3;
    board.rows = 2;
    board.rowclue[0] = {4, 0, 9};  // what lies after the 0 is not drawn
    board.colclue[2] = {1, 12};
    for (int k = 0; k < MAXCLUE; ++k)
        board.rowclue[1][k] = 99;  // full: no 0 at its end
    drawfileclues();
    EXPECT_TRUE(showsnumber(4, 32, 0));
    EXPECT_TRUE(blank(40, 0));
    EXPECT_TRUE(blank(48, 0));
    for (int k = 0; k < MAXCLUE; ++k)
        EXPECT_TRUE(showsnumber(99, 8 * (4 + k), 8)) << k;
    EXPECT_TRUE(blank(8 * (4 + MAXCLUE), 8));
    EXPECT_TRUE(blank(0, 24));  // column 0: empty list, nothing shown
    EXPECT_TRUE(showsnumber(1, 16, 24));
    EXPECT_TRUE(showsnumber(12, 16, 32));
}

TEST_F(Display, DimpaletteDarkensTheDrawingColoursOnly)
{
    auto& palette = plat::machine().screen.palette;
    palette[6] = {12, 12, 0};
    gridlines(5, 5);
    dimpalette();
    dimpalette();
    EXPECT_EQ(palette[1], (plat::Level{0, 0, 8}));
    EXPECT_EQ(palette[2], (plat::Level{0, 8, 0}));
    EXPECT_EQ(palette[4], (plat::Level{8, 0, 0}));
    EXPECT_EQ(palette[7], (plat::Level{8, 8, 8}));
    EXPECT_EQ(palette[6], (plat::Level{12, 12, 0}));
    EXPECT_EQ(palette[0], (plat::Level{0, 0, 0}));
    EXPECT_EQ(getpixel(0, 0), 1);  // nothing was redrawn
}

}  // namespace
