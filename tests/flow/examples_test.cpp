// The bundled examples: made by tov itself, and they play as puzzles.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "fixtures.h"

namespace {

// Checks the bundled example files byte for byte against the shared cup texts, then plays the bird
// through tov. Each play copies the example into a fresh TovDir, runs tov there, and reads the
// printed verdicts, the files left and the screen's pixels. The bytes are read in binary, so the
// CRLF line ends count.
std::string example(const std::string& name)
{
    std::ifstream in(std::string(TOV_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Examples, TheCupIsTheSmallPictureAndItsClueFile)
{
    EXPECT_EQ(example("cup.dat"), CUP_DAT);
    EXPECT_EQ(example("cup.num"), CUP_NUM);
}

TEST(Examples, TheDemonstrationSolvesTheBirdFromItsPictureAndFromItsClues)
{
    for (std::string puzzle : {"bird.dat", "bird.num"}) {
        TovDir dir;
        dir.write(puzzle, example(puzzle));
        TovResult r = dir.run({puzzle}, example("demo.script"));
        EXPECT_EQ(r.status, 0) << puzzle << r.err;
        EXPECT_TRUE(contains(r.out, WRONG + MATCH)) << puzzle;
        EXPECT_TRUE(dir.exists("demo-1.png"));
        // A saved game opens with its puzzle's file name: 8 letters and CRLF make the 10 bytes.
        EXPECT_EQ(dir.read("bird.gam").substr(0, 10), puzzle + "\r\n");
    }
}

TEST(Examples, TheGameInProgressFindsTheBirdAndIsNotSolvedYet)
{
    TovDir dir;
    dir.write("bird.dat", example("bird.dat"));
    dir.write("bird.gam", example("bird.gam"));
    TovResult r = dir.run({"bird.gam"}, "key c\n" + endnosave());
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(contains(r.out, WRONG));
    EXPECT_FALSE(contains(r.out, "問題ファイル"));
    plat::ScreenImage s = dir.screen();
    // Cells are 8 pixels wide, so 8 * 2 + 4 is the middle of column 2.
    EXPECT_EQ(s.at(8 * 2 + 4, 8 * 26 + 4), 2);  // the branch is filled
    EXPECT_EQ(s.at(8 * 0 + 4, 8 * 29 + 4), 4);  // the bottom row is marked
    EXPECT_EQ(s.at(8 * 35 + 4, 8 * 5 + 4), 0);  // the head is still to do
}

}  // namespace
