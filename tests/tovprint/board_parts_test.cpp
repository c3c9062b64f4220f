// Cutting a board too large for a page into parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tovprint/board_parts.h"

namespace {

using tovprint::board_parts;
using tovprint::BoardPart;
using tovprint::LineRange;
using tovprint::PartRoom;

// A room of 10-point cells holding `most_cols` x `most_rows` of them beside
// clues of 30 and 20 points.
PartRoom room_for(int most_cols, int most_rows)
{
    // The fields are width, height, cell size, row clue width and column clue height. For 33 x 10
    // cells that gives 30 + 330 = 360 by 20 + 100 = 120 points, an exact fit.
    return {30.0 + 10 * most_cols, 20.0 + 10 * most_rows, 10, 30, 20};
}

std::string shown(const std::vector<LineRange>& ranges)
{
    std::string text;
    for (const LineRange& r : ranges)
        text += (text.empty() ? "" : " ") + std::to_string(r.first) + "+" + std::to_string(r.count);
    return text;
}

// Takes the column ranges from the top row of parts only; the rows of parts below repeat the same
// ranges and would list them again.
std::vector<LineRange> columns_of(const std::vector<BoardPart>& parts)
{
    std::vector<LineRange> ranges;
    for (const BoardPart& p : parts)
        if (p.down == 0)
            ranges.push_back(p.cols);
    return ranges;
}

TEST(BoardParts, CutsALineIntoTheFewestEvenPartsOnHeavyLinesWhereTheyFit)
{
    struct Case {
        const char* name;
        int cols, most;
        const char* parts;
    };
    // 34 lines at most 33 take two parts of 17 on average, and the cut moves from 17 to the heavy
    // line at 15, leaving 19. With 64 at most 32 there is no slack: a cut at 30 leaves 34 and one
    // at 35 makes a part of 35, so it stays at 32.
    const Case cases[] = {
        {"a board that fits is one part", 30, 33, "0+30"},
        {"one that fits exactly too", 33, 33, "0+33"},
        {"one line more takes two parts, cut on a heavy line", 34, 33, "0+15 15+19"},
        {"80 in parts of at most 33", 80, 33, "0+25 25+30 55+25"},
        {"200 on A4 at 5 mm", 200, 36, "0+35 35+35 70+35 105+30 135+35 170+30"},
        {"the cut moves to a heavy line when both sides fit", 11, 10, "0+5 5+6"},
        {"and stays when the other side would not", 64, 32, "0+32 32+32"},
        {"parts narrower than five", 10, 3, "0+3 3+2 5+3 8+2"},
        {"a cell a part", 3, 1, "0+1 1+1 2+1"},
    };
    // Four rows in a room for ten are not cut, so only the columns decide the result.
    for (const Case& c : cases)
        EXPECT_EQ(shown(columns_of(board_parts(c.cols, 4, room_for(c.most, 10)))), c.parts) << c.name;
}

// Tries each length from 1 to 200 against each limit from 1 to 60, where the table above shows
// only chosen cases.
TEST(BoardParts, EveryCutCoversTheLineOnceInTheFewestPartsEachThatFits)
{
    for (int lines = 1; lines <= 200; ++lines)
        for (int most = 1; most <= 60; ++most) {
            std::vector<LineRange> ranges = columns_of(board_parts(lines, 1, room_for(most, 1)));
            const std::string name = std::to_string(lines) + " at most " + std::to_string(most);
            // The division rounded up, the fewest parts possible: 34 lines at most 33 give 66 / 33
            // = 2.
            ASSERT_EQ(ranges.size(), static_cast<std::size_t>((lines + most - 1) / most)) << name;
            int next = 0, smallest = lines, largest = 0;
            for (const LineRange& r : ranges) {
                ASSERT_EQ(r.first, next) << name << ": " << shown(ranges);
                ASSERT_GE(r.count, 1) << name << ": " << shown(ranges);
                ASSERT_LE(r.count, most) << name << ": " << shown(ranges);
                smallest = std::min(smallest, r.count);
                largest = std::max(largest, r.count);
                next = r.end();
            }
            ASSERT_EQ(next, lines) << name;
            // Near even: a part is its share of the line, less or more by
            // the two lines that move a cut to a heavy line at each end.
            const double share = static_cast<double>(lines) / ranges.size();
            ASSERT_GE(smallest, share - 5) << name << ": " << shown(ranges);
            ASSERT_LE(largest, share + 5) << name << ": " << shown(ranges);
            // For shares below 9 this bound is the stricter one, as share - 5 then says little or
            // nothing. With a share of 5 the smallest part must still hold 2 lines.
            ASSERT_GE(2 * smallest + 1, share) << name << ": " << shown(ranges);
        }
}

// Parts run across first and then down. Each expected entry is the columns, the rows, the place
// across and the place down.
TEST(BoardParts, GoInReadingOrderWithTheirPlaceInTheMap)
{
    // 50 x 45 in a room of 30 x 20 cells: two parts across, three down.
    const std::vector<BoardPart> parts = board_parts(50, 45, room_for(30, 20));
    const std::vector<BoardPart> expected{
        {{0, 25}, {0, 15}, 0, 0},  {{25, 25}, {0, 15}, 1, 0},  {{0, 25}, {15, 15}, 0, 1},
        {{25, 25}, {15, 15}, 1, 1}, {{0, 25}, {30, 15}, 0, 2}, {{25, 25}, {30, 15}, 1, 2},
    };
    EXPECT_EQ(parts, expected);
}

TEST(BoardParts, TheCluesTakeTheirRoomBeforeTheCells)
{
    struct Case {
        const char* name;
        PartRoom room;
        std::size_t parts;
    };
    // 20 cells of 10 points and clues of 100 fill 300 exactly. One point more of clues leaves 199,
    // room for only 19 whole cells, so that direction needs two parts. Where not even one cell
    // fits, or the cell size is 0, the answer is an empty list.
    const Case cases[] = {
        {"20 cells and clues of 100 in 300", {300, 300, 10, 100, 100}, 1},
        {"the row clues a cell wider cut it across", {300, 300, 10, 101, 100}, 2},
        {"the column clues a cell taller cut it down", {300, 300, 10, 100, 101}, 2},
        {"an exact fit in units that do not add up in binary", {0.1 * 30 + 0.3, 3.3, 0.1, 0.3, 0.3}, 1},
        {"no cell beside the clues", {100, 300, 10, 95, 10}, 0},
        {"no room at all", {0, 0, 10, 0, 0}, 0},
        {"no cell size", {300, 300, 0, 10, 10}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(board_parts(20, 20, c.room).size(), c.parts) << c.name;
    EXPECT_TRUE(board_parts(0, 5, room_for(10, 10)).empty()) << "a board of no cells";
}

}  // namespace
