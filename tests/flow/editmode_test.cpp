// Edit mode: a picture file loaded, drawn, edited and saved under its name.
#include <gtest/gtest.h>

#include "fixtures.h"

namespace {

TEST(EditMode, LoadsDrawsAndSavesUnderItsOwnNameAsTitle)
{
    for (std::string arg : {"cup", "cup.dat"}) {
        TovDir dir;
        // Another title, and cells held as 3 and as MARKED, which only a
        // file can bring.
        dir.write("cup.dat", "old.dat\r\n  6,  3\r\n5050\r\n1540\r\n3580\r\nsample\r\n");
        TovResult r = dir.run({"-e", arg}, clickcell(0, 0) + clickcell(4, 2) + clickcell(1, 2) + endandsave());
        EXPECT_EQ(r.status, 0) << arg;
        // (0,0) filled -> empty; (4,2) marked -> filled; (1,2) 3 -> empty.
        EXPECT_EQ(dir.read("cup.dat"), "cup.dat\r\n  6,  3\r\n1050\r\n1540\r\n0540\r\nsample\r\n") << arg;
    }
}

TEST(EditMode, DrawsTheLoadedCellsInTheirColours)
{
    TovDir dir;
    dir.write("pic.dat", "pic.dat\r\n  4,  1\r\n6c\r\n\r\n");  // 01 10 11 00
    TovResult r = dir.run({"-e", "pic"}, endnosave());
    EXPECT_EQ(r.status, 0);
    plat::ScreenImage s = dir.screen();
    EXPECT_EQ(s.at(4, 4), 2);
    EXPECT_EQ(s.at(12, 4), 4);
    EXPECT_EQ(s.at(20, 4), 6);
    EXPECT_EQ(s.at(28, 4), 0);
    EXPECT_EQ(s.at(0, 4), 1);  // the grid
    EXPECT_EQ(dir.read("pic.dat"), "pic.dat\r\n  4,  1\r\n6c\r\n\r\n");  // declined: untouched
}

TEST(EditMode, AKnownKindIsUsedAsItStands)
{
    TovDir dir;
    dir.write("pic.DAT", CUP_DAT);
    TovResult r = dir.run({"-e", "pic.DAT"}, endandsave());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir.files(), std::vector<std::string>{"pic.DAT"});
    EXPECT_EQ(dir.read("pic.DAT").substr(0, 9), "pic.DAT\r\n");
}

}  // namespace
