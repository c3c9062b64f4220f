// The title line a mode writes is one the readers take back whole: the name
// as given when it is one word, else the file's own name.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "fixtures.h"

namespace {

TEST(Titles, ANameOfMoreThanOneWordGivesTheFilesOwnNameAsTitle)
{
    struct Case {
        std::vector<std::string> args;
        std::string typed;  // the name typed, when asked
        std::string written;
        std::string title;
        std::string author;
    };
    const Case cases[] = {
        {{"-n", "My Puzzles/cup"}, "", "My Puzzles/cup.dat", "cup.dat", ""},
        {{"-n", "pics/cup"}, "", "pics/cup.dat", "pics/cup.dat", ""},  // one word: as given
        {{"-n"}, "My Puzzles/cup", "My Puzzles/cup.dat", "cup.dat", "sample"},
        {{"-e", "My Puzzles/cup"}, "", "My Puzzles/cup.dat", "cup.dat", "sample"},
        {{"-e", "pics/cup"}, "", "pics/cup.dat", "pics/cup.dat", "sample"},
    };
    for (const Case& c : cases) {
        TovDir dir;
        mkdir(dir.at("My Puzzles").c_str(), 0755);
        mkdir(dir.at("pics").c_str(), 0755);
        bool edit = c.args[0] == "-e";
        if (edit)
            dir.write(c.written, CUP_DAT);
        std::string script = edit ? "" : "line 3\nline 6\n" + drawcup();
        script += endandsave();
        if (!c.typed.empty())
            script += "line " + c.typed + "\nline sample\n";
        TovResult r = dir.run(c.args, script);
        EXPECT_EQ(r.status, 0) << c.written << "\n" << r.out;
        EXPECT_EQ(dir.read(c.written), c.title + "\r\n  6,  3\r\n5050\r\n1540\r\n0500\r\n" + c.author + "\r\n")
            << c.written;
    }
}

TEST(Titles, ASavedGameInAFolderWithABlankFindsItsPuzzle)
{
    TovDir dir;
    mkdir(dir.at("My Puzzles").c_str(), 0755);
    TovResult r = dir.run({"-n", "My Puzzles/cup"}, "line 3\nline 6\n" + drawcup() + endandsave());
    ASSERT_EQ(r.status, 0);
    r = dir.run({"My Puzzles/cup.dat"}, drawcup() + endandsave());
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(dir.read("My Puzzles/cup.gam"), "cup.dat\r\n  6,  3\r\n5050\r\n1540\r\n0500\r\n\r\n");
    // The clues come from the puzzle beside the saved game, and its cells
    // match them.
    r = dir.run({"My Puzzles/cup.gam"}, "key c\n" + endnosave());
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(contains(r.out, MATCH)) << r.out;
    EXPECT_FALSE(contains(r.text, "問題ファイル"));
}

}  // namespace
