// A file's kind is told by the letters of its own name: folders whose names
// hold "dat", "gam" or "num" never change it.
#include <gtest/gtest.h>

#include <filesystem>

#include "fixtures.h"

namespace {

const char* const FOLDERS[] = {"data", "numbers", "games", "a.dat", "NUM"};

TEST(Folders, EveryModeTakesAFileUnderAnyFolderAsItTakesItAlone)
{
    for (const char* folder : FOLDERS) {
        SCOPED_TRACE(folder);
        TovDir dir;
        std::filesystem::create_directory(dir.at(folder));
        const std::string at = std::string(folder) + "/";
        dir.write(at + "cup.dat", CUP_DAT);
        dir.write(at + "cup.num", CUP_NUM);

        // Play mode on a picture and on a clue file, and the saved game of it.
        for (const char* name : {"cup.dat", "cup.num"}) {
            TovResult r = dir.run({at + name}, drawcup() + "key c\n" + endnosave());
            EXPECT_EQ(r.status, 0) << r.describe();
            EXPECT_TRUE(contains(r.out, MATCH)) << name;
        }
        TovResult r = dir.run({at + "cup.dat"}, drawcup() + endandsave());
        ASSERT_EQ(r.status, 0) << r.describe();
        ASSERT_TRUE(dir.exists(at + "cup.gam"));
        r = dir.run({at + "cup.gam"}, "key c\n" + endnosave());
        EXPECT_TRUE(contains(r.out, MATCH)) << r.describe();

        // Edit mode adds ".dat" to a name of no kind, as to a bare one; the
        // title is the name as given.
        r = dir.run({"-e", at + "cup"}, clickcell(0, 2) + endandsave());
        EXPECT_EQ(r.status, 0) << r.describe();
        EXPECT_EQ(dir.read(at + "cup.dat"), at + "cup.dat\r\n  6,  3\r\n5050\r\n1540\r\n4500\r\nsample\r\n");

        // New mode likewise.
        r = dir.run({"-n", at + "new"}, "line 1\nline 1\n" + clickcell(0, 0) + endandsave());
        EXPECT_EQ(r.status, 0) << r.describe();
        EXPECT_TRUE(dir.exists(at + "new.dat")) << r.describe();
    }
}

}  // namespace
