// tov plays what tovconv writes: a puzzle from another program, and a clue
// file that shows what its picture shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "conv.h"
#include "support/tov_headless.h"

namespace {

TEST(Play, TovSolvesAPuzzleThatAnotherProgramWrote)
{
    TovDir dir;
    // The example of the format's description:
    //   ####
    //   #..#
    //   #..#
    //   #.##
    //   ###.
    dir.write("frame.non", "catalogue \"by hand\"\ntitle \"Frame\"\nby \"A Maker\"\nwidth 4\nheight 5\n\nrows\n4\n1,1\n"
                           "1,1\n1,2\n3\n\ncolumns\n5\n1,1\n1,2\n4\n");
    Ran converted = tovconv({"frame.non", "frame.num"}, dir.path());
    ASSERT_EQ(converted.status, 0) << converted.describe();
    std::string script;
    const char* rows[] = {"####", "#..#", "#..#", "#.##", "###."};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c)
            if (rows[r][c] == '#')
                script += clickcell(c, r);
    TovResult played = dir.run({"frame.num"}, script + "key c\n" + endandsave());
    EXPECT_EQ(played.status, 0) << played.describe();
    EXPECT_TRUE(contains(played.out, MATCH)) << played.out;
    // The saved game finds the clue file by its title, its own name.
    EXPECT_EQ(dir.read("frame.gam").substr(0, 11), "frame.num\r\n");
}

TEST(Play, TheClueFileShowsWhatItsPictureShows)
{
    TovDir dir;
    dir.write("bird.dat", example("bird.dat"));
    ASSERT_EQ(tovconv({"bird.dat", "bird.num"}, dir.path()).status, 0);
    TovResult picture = dir.run({"bird.dat"}, endnosave());
    ASSERT_EQ(picture.status, 0) << picture.describe();
    plat::ScreenImage shown = dir.screen();
    TovResult clues = dir.run({"bird.num"}, endnosave());
    ASSERT_EQ(clues.status, 0) << clues.describe();
    plat::ScreenImage fromclues = dir.screen();
    // Play mode draws a picture's empty line as a 0 and a clue file's as
    // nothing, as it always has; every other pixel is the same.
    std::vector<std::string> cells = cellsoffile(dir.at("bird.dat"));
    int rows = static_cast<int>(cells.size()), cols = static_cast<int>(cells[0].size());
    auto emptyzero = [&](int x, int y) {
        int c = x / 8, r = y / 8;
        if (c == cols + 1 && r < rows)
            return cells[r].find('#') == std::string::npos;
        if (r == rows + 1 && c < cols)
            return std::none_of(cells.begin(), cells.end(), [c](const std::string& row) { return row[c] == '#'; });
        return false;
    };
    int differ = 0, zeros = 0;
    for (int y = 0; y < plat::SCREEN_HEIGHT; ++y)
        for (int x = 0; x < plat::SCREEN_WIDTH; ++x) {
            bool same = shown.at(x, y) == fromclues.at(x, y);
            (emptyzero(x, y) ? zeros : differ) += !same;
        }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(zeros, 0);
}

}  // namespace
