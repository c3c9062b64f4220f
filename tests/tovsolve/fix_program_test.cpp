#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "fixtures.h"
#include "puzzles/solution_file.h"
#include "run_tovsolve.h"
#include "support/temp_dir.h"

using namespace puzzles;

namespace {

class Fixing : public ::testing::Test {
protected:
    std::string picturefile(const std::string& name, const std::vector<std::string>& rows)
    {
        std::string path = scratch / name;
        Puzzle puzzle = clues_of(picture(rows));
        std::vector<std::string> warnings;
        EXPECT_EQ(error_of(write_solution(puzzle, picture(rows), path, warnings)), "");
        return path;
    }
    TempDir scratch;
};

}  // namespace

TEST_F(Fixing, WritesTheMendedPictureAndListsItsChanges)
{
    std::string pair = picturefile("pair.dat", {"#..", ".#.", "..."});
    std::string out = scratch / "mended.dat";
    Ran run = run_tovsolve({"--fix", out, pair});
    EXPECT_EQ(run.status, 0) << run.describe();
    EXPECT_EQ(run.out, pair + ": multiple; unique with 1 cell changed, the fewest\n  column 1, row 1: empty\n");
    EXPECT_EQ(run.err, "");
    Ran check = run_tovsolve({"-v", out});
    EXPECT_EQ(check.status, 0) << check.describe();
    EXPECT_NE(check.out.find("...\n.#.\n...\n"), std::string::npos) << check.out;
}

TEST_F(Fixing, CopiesAUniquePictureUnchanged)
{
    std::string cup = picturefile("cup.dat", {"##..##", ".####.", "..##.."});
    std::string out = scratch / "copy.dat";
    Ran run = run_tovsolve({"--fix", out, cup});
    EXPECT_EQ(run.status, 0) << run.describe();
    EXPECT_EQ(run.out, cup + ": unique; copied unchanged to " + out + "\n");
    EXPECT_EQ(run.err, "");
    // The same picture and author, under the copy's own name.
    std::string original = read_file(cup);
    EXPECT_EQ(read_file(out), "copy.dat" + original.substr(original.find('\r')));
}

// A picture mended or copied names itself, so that a game saved from it plays
// the mended picture, not the one it was made from.
TEST_F(Fixing, TheWrittenPictureNamesItself)
{
    struct Case {
        const char* behaviour;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"mended", {"#..", ".#.", "..."}},
        {"copied", {"##..##", ".####.", "..##.."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        std::filesystem::create_directory(scratch / "pics");
        std::string pic = picturefile("pics/pic.dat", c.rows);
        std::string out = scratch / "pics/mended.dat";
        std::filesystem::remove(out);
        Ran run = run_tovsolve({"--fix", out, pic});
        EXPECT_EQ(run.status, 0) << run.describe();
        std::string written = read_file(out);
        EXPECT_EQ(written.substr(0, written.find('\r')), "mended.dat");
        // A game of it, saved beside it with that title, is solved by its clues.
        std::string game = scratch.write("pics/mended.gam", "mended.dat\r\n  0,  0\r\nme\r\n");
        Ran check = run_tovsolve({game});
        EXPECT_EQ(check.status, 0) << check.describe();
        EXPECT_NE(check.out.find(": unique"), std::string::npos) << check.out;
    }
}

TEST_F(Fixing, RefusesWhatItCannotMend)
{
    std::string pair = picturefile("pair.dat", {"#.", ".#"});
    std::string clues = scratch.write("cup.num", "cup.num\n  6,  3\n2 2 0\n4 0\n2 0\n1 0\n2 0\n2 0\n2 0\n2 0\n1 0\nme\n");
    std::string out = scratch / "out.dat";
    struct Case {
        std::vector<std::string> arguments;
        std::string message;  // on standard error
    };
    const Case cases[] = {
        {{"--fix", out, clues}, clues + " holds clues, not a picture; --fix mends a picture file"},
        {{"--fix", out, pair, pair}, "--fix mends one picture file; give one"},
        {{"--fix", out, "-o", out, pair}, "--fix writes the mended picture itself; -o is not for it"},
        {{"--fix", pair, pair}, "--fix " + pair + " is the picture's own file"},
        {{"--fix"}, "--fix needs a value"},
    };
    for (const Case& c : cases) {
        Ran run = run_tovsolve(c.arguments);
        EXPECT_EQ(run.status, 1) << run.describe();
        EXPECT_NE(run.err.find("tovsolve: " + c.message + "\n"), std::string::npos) << run.describe();
    }
    EXPECT_FALSE(std::filesystem::exists(out));
}
