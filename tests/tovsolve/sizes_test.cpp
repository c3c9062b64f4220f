// Boards and lines as large as other programs' files hold them, solved and
// written; tov's own files keep 80 a side and 20 runs a clue list.
#include <gtest/gtest.h>

#include <filesystem>

#include "fixtures.h"
#include "support/large_pictures.h"
#include "run_tovsolve.h"
#include "support/temp_dir.h"

using namespace foreign;
using namespace puzzles;

namespace {

// `runs` single cells from the left of a row of `width`.
std::string singles(int runs, int width)
{
    std::string row;
    for (int i = 0; i < runs; ++i)
        row += "#.";
    row.resize(width, '.');
    return row;
}

// 80 x 2: a row of 21 single cells over a full one.
const std::vector<std::string> R80 = {singles(21, 80), std::string(80, '#')};

class Sizes : public ::testing::Test {
protected:
    Sizes()
    {
        wide = scratch.write("wide.non", non_text(clues_of(picture(many_runs_picture()))));
        r80 = scratch.write("r80.non", non_text(clues_of(picture(R80))));
    }

    TempDir scratch;
    std::string wide, r80;
};

TEST_F(Sizes, PuzzleSiteBoardsAndLinesAreDecided)
{
    ASSERT_EQ(clues_of(picture(many_runs_picture())).rows[0].size(), 25u);
    ASSERT_EQ(clues_of(picture(R80)).rows[0].size(), 21u);
    for (const std::string& file : {wide, r80}) {
        Ran run = run_tovsolve({file});
        EXPECT_EQ(run.status, 0) << run.describe();
        EXPECT_EQ(run.out.rfind(file + ": unique (line logic, ", 0), 0u) << run.describe();
        EXPECT_EQ(run.err, "");
    }
}

// Beyond 200 a side or 200 runs a line the reader refuses the file, naming
// the limit; tov's own files still hold at most 80 a side.
TEST_F(Sizes, LargerBoardsAndOwnFilesBeyond80AreRefusedNamingTheLimit)
{
    std::string many = "width 200\nheight 1\nrows\n1";
    for (int i = 1; i < 201; ++i)
        many += ",1";
    many += "\ncolumns\n";
    const struct {
        const char* name;
        std::string bytes;
        std::string error;  // after "tovsolve: " and the file's path
    } cases[] = {
        {"long.non", "width 201\nheight 1\nrows\n0\ncolumns\n", ": line 1: width 201 is more than 200"},
        {"tall.non", "width 1\nheight 201\n", ": line 2: height 201 is more than 200"},
        {"many.non", many, ": line 4: 201 numbers; at most 200 fit a line"},
        {"big.num", "big.num\n 81,  1\n0\n", ": the board's size is not 0 to 80"},
        {"big.dat", "big.dat\n 81,  1\n" + std::string(81, '0') + "\nme\n", ": the board's size is not 0 to 80"},
    };
    for (const auto& c : cases) {
        const std::string file = scratch.write(c.name, c.bytes);
        Ran run = run_tovsolve({file});
        EXPECT_EQ(run.status, 1) << run.describe();
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_EQ(run.err, "tovsolve: " + file + c.error + "\n") << c.name;
    }
}

// The solution of a puzzle larger than tov's files hold goes to the formats
// that hold it; one of tov's files is refused, naming what it holds.
TEST_F(Sizes, SolutionsAreWrittenWhereTheyFitAndRefusedNamingTheLimit)
{
    const struct {
        std::string puzzle;
        const char* output;
        int status;
        std::string error;  // all of standard error; OUT the output's path
    } cases[] = {
        {wide, "wide.xml", 0, ""},
        {wide, "wide.png", 0, ""},
        {wide, "wide.dat", 1, "tovsolve: OUT: tov's files hold boards of at most 80 x 80, and the puzzle is 120 x 100\n"},
        {wide, "wide.num", 1, "tovsolve: OUT: tov's files hold boards of at most 80 x 80, and the puzzle is 120 x 100\n"},
        // A picture holds any cells; a clue list at most 20 runs.
        {r80, "r80.dat", 0, ""},
        {r80, "r80.num", 1, "tovsolve: OUT: row 1 has 21 runs; a clue list holds at most 20\n"},
    };
    for (const auto& c : cases) {
        const std::string out = scratch / c.output;
        Ran run = run_tovsolve({"-o", out, c.puzzle});
        EXPECT_EQ(run.status, c.status) << c.output << run.describe();
        std::string error = c.error;
        if (auto at = error.find("OUT"); at != std::string::npos)
            error.replace(at, 3, out);
        EXPECT_EQ(run.err, error) << c.output;
        EXPECT_EQ(std::filesystem::exists(out), c.status == 0) << c.output;
    }
    // The solution read back is the same puzzle, decided again.
    Ran again = run_tovsolve({scratch / "wide.xml"});
    EXPECT_EQ(again.status, 0) << again.describe();
    EXPECT_NE(again.out.find(": unique (line logic, "), std::string::npos) << again.describe();
}

}  // namespace
