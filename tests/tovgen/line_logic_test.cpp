// The measure tovgen steers by towards hard puzzles: the cells line logic
// alone leaves open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tovgen/line_logic.h"

using namespace foreign;

namespace {

Picture picture(const std::vector<std::string>& rows)
{
    Picture result = emptypicture(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int r = 0; r < result.height; ++r)
        for (int c = 0; c < result.width; ++c)
            result.set(r, c, rows[r][c] == '#');
    return result;
}

TEST(LineLogic, CountsTheCellsSolvingLineByLineLeavesOpen)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int open;
    };
    const Case cases[] = {
        {"the cup, settled line by line", {"##..##", ".####.", "..##.."}, 0},
        {"empty and full lines settle at once", {"....", "####", "...."}, 0},
        {"two diagonals fit the same clues", {"#.", ".#"}, 4},
        {"a ring around a cross of holes", {"#####", "##.##", "#.#.#", "##.##", "#####"}, 0},
        {"two switches side by side", {"#..#", ".##.", ".##.", "#..#"}, 16},
        // Overlap: a run of 4 in 5 cells fills the middle three, and the
        // columns finish it.
        {"overlap, then the crossing lines", {"####.", "####.", "####."}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tovgen::openafterlinelogic(picture(c.rows)), c.open) << c.name;
}

}  // namespace
