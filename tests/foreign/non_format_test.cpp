// The .non format: files written by hand as its public descriptions allow,
// files it refuses, and what it writes.
#include <gtest/gtest.h>

#include "foreign/non_format.h"
#include "pictures.h"

using namespace foreign;

namespace {

const std::vector<std::string> CUP = {"##..##", ".####.", "..##.."};

struct NonCase {
    const char* name;
    std::string text;
    Nonogram expected;
};
void PrintTo(const NonCase& c, std::ostream* os) { *os << c.name; }

class NonReading : public testing::TestWithParam<NonCase> {};

TEST_P(NonReading, ReadsTheSizeCluesTitleAuthorAndGoal)
{
    const NonCase& c = GetParam();
    ForeignRead read = readnon(c.text);
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.puzzles.size(), 1u);
    expectsame(read.puzzles[0], c.expected, c.name);
}

INSTANTIATE_TEST_SUITE_P(
    HandWritten, NonReading,
    testing::Values(
        NonCase{"the description's example, blank lines between the rules",
                "width 4\nheight 5\n\nrows\n4\n1,1\n\n1,1\n1,2\n3\n\ncolumns\n5\n1,1\n1,2\n4\n",
                cluesonly(puzzleof({"####", "#..#", "#..#", "#.##", "###."}))},
        NonCase{"comments, CR LF, unknown keys, the lists before the title",
                "# made by hand\r\ncatalogue \"sample #1\"\r\nwidth 6\r\nheight 3\r\n\r\nrows\r\n2, 2\r\n4\r\n2\r\n"
                "copyright \"&copy; 2024\"\r\ncolumns\r\n1\r\n2\r\n2\r\n2\r\n2\r\n1\r\n"
                "title \"Cup\"\r\nby \"A Maker\"\r\n",
                cluesonly(puzzleof(CUP, "Cup", "A Maker"))},
        NonCase{"columns first, the goal between the lists, values unquoted",
                "height 3\nwidth 6\ncolumns\n1\n2\n2\n2\n2\n1\ngoal 110011011110001100\nrows\n2,2\n4\n2\n"
                "by A Maker\ntitle Cup\n",
                puzzleof(CUP, "Cup", "A Maker")},
        NonCase{"the size as \"rows N\" and \"columns N\", a goal with blanks between its rows",
                "columns 6\nrows 3\nrows\n2,2\n4\n2\ncolumns\n1\n2\n2\n2\n2\n1\ngoal \"110011 011110 001100\"\n",
                puzzleof(CUP)},
        NonCase{"empty lines as 0, an empty board's side",
                "width 3\nheight 2\nrows\n0\n1,1\ncolumns\n1\n0\n1\n", cluesonly(puzzleof({"...", "#.#"}))},
        NonCase{"character references in the texts, other entities kept, control characters and runs of blanks",
                "title \"Caf&#233; &#x9CE5; &amp; &lt;tea&gt;\"\nby \"R&D &nbsp;  \tLab\"\nwidth 0\nheight 0\n"
                "rows\ncolumns\n",
                cluesonly(puzzleof({}, "Café 鳥 & <tea>", "R&D &nbsp; Lab"))}));

TEST(NonFormat, RefusesMalformedFilesNamingTheLine)
{
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"height 1\nrows\n1\n", "no width given"},
        {"width 1\nheight 1\nrows\n1\n", "no columns given"},
        {"width 1\nrows\n1\nheight 1\ncolumns\n1\n", "line 2: rows come before the height"},
        {"width x\n", "line 1: width \"x\" is no number"},
        {"rows two\n", "line 1: rows \"two\" is no number"},
        {"width 201\n", "line 1: width 201 is more than 200"},
        {"width 1\ncolumns 2\n", "line 2: width is given twice"},
        {"width 1\nheight 2\nrows\n1\n", "line 4: the file ends after 1 of 2 row lists"},
        {"width 3\nheight 1\nrows\n1 2\n", "line 4: \"1 2\" is no clue list (row 1 of 1)"},
        {"width 3\nheight 1\nrows\n0,1\n", "line 4: the number 0 is no run length (1 to 200)"},
        {"width 2\nheight 1\nrows\n1\n1\ncolumns\n1\n0\n", "line 5: more row lists than the height 1"},
        {"width 1\nheight 1\nrows\n1\ngoal \"1\"\n1\ncolumns\n1\n", "line 6: \"1\" is a clue list beyond the 1 row lists"},
        {"1,2\nwidth 2\n", "line 1: \"1,2\" is a clue list before rows and columns"},
        {"goal \"1\"\nwidth 1\nheight 1\nrows\n1\ncolumns\n1\ngoal \"1\"\n", "line 8: goal is given twice"},
        {"width 2\nheight 1\nrows\n1\ncolumns\n1\n0\ngoal \"100\"\n", "line 8: goal has 3 cells; the board has 2"},
        {"width 2\nheight 1\nrows\n1\ncolumns\n1\n0\ngoal \"1a\"\n", "line 8: goal: \"a\" is no cell (0 or 1)"},
        {"width 2\nheight 1\nrows\n1\ncolumns\n1\n0\ngoal \"01\"\n",
         "line 8: the goal does not give the clues of column 1"},
    };
    for (const Case& c : cases) {
        ForeignRead read = readnon(c.text);
        EXPECT_EQ(read.error, c.error) << c.text;
        EXPECT_TRUE(read.puzzles.empty()) << c.text;
    }
    // A reader for a program of smaller boards says its own limits.
    EXPECT_EQ(readnon("width 81\n", {80, 20, 99}).error, "line 1: width 81 is more than 80");
    EXPECT_EQ(readnon("width 3\nheight 1\nrows\n100\n", {80, 20, 99}).error,
              "line 4: the number 100 is no run length (1 to 99)");
}

TEST(NonFormat, WritesTitleAuthorSizeListsAndGoal)
{
    EXPECT_EQ(nontext(puzzleof(CUP, "Cup", "A Maker")),
              "title \"Cup\"\nby \"A Maker\"\nwidth 6\nheight 3\n\nrows\n2,2\n4\n2\n\ncolumns\n1\n2\n2\n2\n2\n1\n\n"
              "goal \"110011011110001100\"\n");
    // No title, author or goal is written when there is none.
    EXPECT_EQ(nontext(cluesonly(puzzleof({"#.", ".."}))), "width 2\nheight 2\n\nrows\n1\n0\n\ncolumns\n1\n0\n");
}

TEST(NonFormat, WhatItWritesReadsBackTheSame)
{
    const Nonogram puzzles[] = {
        puzzleof(CUP, "Cup", "A Maker"),
        cluesonly(puzzleof({"#.#.#", ".....", "#####"}, "R&D &amp; \"quotes\"", "名前")),
        puzzleof({}),
    };
    for (const Nonogram& puzzle : puzzles) {
        ForeignRead read = readnon(nontext(puzzle));
        ASSERT_TRUE(read.ok()) << read.error;
        expectsame(read.puzzles[0], puzzle, puzzle.title);
    }
}

}  // namespace
