#include <gtest/gtest.h>

#include "fixtures.h"
#include "foreign/puzzle_io.h"
#include "puzzles/inputs.h"

using namespace foreign;
using namespace puzzles;

namespace {

using TextResult = LoadedPuzzles;

// The puzzles of a file's text as tovsolve reads them, the error naming no
// file.
TextResult parsenon(std::string_view text, const std::string& name)
{
    return puzzles_of(readpuzzles(text, name, PuzzleFormat::non, SOLVER_READING), name);
}

TextResult parsetaai(std::string_view text, const std::string& name)
{
    return puzzles_of(readpuzzles(text, name, PuzzleFormat::taai, SOLVER_READING), name);
}

const char* const CUP_NON =
    "catalogue \"sample #1\"\n"
    "title \"Cup of tea\"\n"
    "by \"A Maker\"\n"
    "width 6\n"
    "height 3\n"
    "\n"
    "rows\n"
    "2,2\n"
    "4\n"
    "2\n"
    "\n"
    "columns\n"
    "1\n2\n2\n2\n2\n1\n"
    "goal \"110011011110001100\"\n";

TEST(NonFormat, ReadsSizeCluesAndAuthor)
{
    TextResult result = parsenon(CUP_NON, "cup.non");
    ASSERT_TRUE(result.has_value()) << error_of(result);
    ASSERT_EQ(result->size(), 1u);
    const Puzzle& puzzle = (*result)[0];
    EXPECT_EQ(puzzle.name, "cup.non");
    EXPECT_EQ(puzzle.author, "A Maker");
    EXPECT_EQ(puzzle.width, 6);
    EXPECT_EQ(puzzle.height, 3);
    EXPECT_EQ(puzzle.rows, (std::vector<Runs>{{2, 2}, {4}, {2}}));
    EXPECT_EQ(puzzle.cols, (std::vector<Runs>{{1}, {2}, {2}, {2}, {2}, {1}}));
}

TEST(NonFormat, ZeroIsAnEmptyLineAndCrLfIsAccepted)
{
    TextResult result = parsenon("width 2\r\nheight 2\r\nrows\r\n0\r\n1, 1\r\ncolumns\r\n1\r\n1\r\n", "x.non");
    ASSERT_TRUE(result.has_value()) << error_of(result);
    EXPECT_EQ((*result)[0].rows, (std::vector<Runs>{{}, {1, 1}}));
}

TEST(NonFormat, RefusesMalformedAndOversizedPuzzles)
{
    // A row of 201 runs.
    std::string manyruns = "width 200\nheight 1\nrows\n1";
    for (int i = 1; i < 201; ++i)
        manyruns += ",1";
    manyruns += "\n";
    struct Case {
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"height 1\nrows\n1\n", "no width given"},
        {"height 1\nrows\n1\ncolumns\n1\n", "line 4: columns come before the width"},
        {"width 1\nheight 1\nrows\n1\n", "no columns given"},
        {"width 1\nrows\n1\nheight 1\ncolumns\n1\n", "line 2: rows come before the height"},
        {"width x\n", "line 1: width \"x\" is no number"},
        {"width -3\n", "line 1: width \"-3\" is no number"},
        {"width 201\n", "line 1: width 201 is more than 200"},
        {"width 1\nwidth 2\n", "line 2: width is given twice"},
        {"width 1\nheight 2\nrows\n1\n", "line 4: the file ends after 1 of 2 row lists"},
        {"width 3\nheight 1\nrows\n1 2\ncolumns\n1\n1\n1\n", "line 4: \"1 2\" is no clue list (row 1 of 1)"},
        {"width 3\nheight 1\nrows\n1,,2\n", "line 4: \"1,,2\" is no clue list (row 1 of 1)"},
        {"width 3\nheight 1\nrows\n1,\n", "line 4: \"1,\" is no clue list (row 1 of 1)"},
        {"width 3\nheight 1\nrows\n2a\n", "line 4: \"2a\" is no clue list (row 1 of 1)"},
        {"width 3\nheight 1\nrows\n0,1\n", "line 4: the number 0 is no run length (1 to 200)"},
        {"width 3\nheight 1\nrows\n201\n", "line 4: the number 201 is no run length (1 to 200)"},
        {"width 3\nheight 1\nrows\ncolumns\n1\n1\n1\n", "line 4: \"columns\" is no clue list (row 1 of 1)"},
        {manyruns, "line 4: 201 numbers; at most 200 fit a line"},
        {"width 1\nheight 1\nrows\n1\n1\ncolumns\n1\n", "line 5: more row lists than the height 1"},
        {"width 1\nheight 1\nrows\n1\ncolumns\n1\n\n1\ngoal \"1\"\n", "line 8: more column lists than the width 1"},
        {"width 0\nheight 0\nrows\n0\ncolumns\n", "line 4: more row lists than the height 0"},
    };
    for (const Case& c : cases) {
        TextResult result = parsenon(c.text, "bad.non");
        EXPECT_EQ(error_of(result), c.error) << c.text;
        EXPECT_FALSE(result.has_value());
    }
}

TEST(TaaiFormat, ReadsColumnsFirstThenRows)
{
    // 2 x 2: columns 1 and 2, rows 2 and 1.
    TextResult result = parsetaai("$1\n1\n2\n2\n1\n$2\n1\n1\n1\t\n1\n", "q.txt");
    ASSERT_TRUE(result.has_value()) << error_of(result);
    ASSERT_EQ(result->size(), 2u);
    const Puzzle& first = (*result)[0];
    EXPECT_EQ(first.name, "q.txt#1");
    EXPECT_EQ(first.width, 2);
    EXPECT_EQ(first.cols, (std::vector<Runs>{{1}, {2}}));
    EXPECT_EQ(first.rows, (std::vector<Runs>{{2}, {1}}));
    EXPECT_EQ((*result)[1].name, "q.txt#2");
    EXPECT_EQ(error_of(parsetaai("$1\n1\t1\n", "q.txt")), "line 1: q.txt#1: 1 clue lines; a square board of at most 200 needs an even number");
    EXPECT_EQ(error_of(parsetaai("1\n1\n", "q.txt")), "line 1: \"1\" is no clue line");
    EXPECT_EQ(error_of(parsetaai("", "q.txt")), "no puzzle in the file");
    // A "$" line with no clue lines after it is no puzzle, wherever it is.
    EXPECT_EQ(error_of(parsetaai("$7\n$8\n1\n1\n", "q.txt")), "line 1: q.txt#7: no clue lines: a board of 0 x 0");
    EXPECT_EQ(error_of(parsetaai("$7\n1\n1\n\n$8\n", "q.txt")), "line 5: q.txt#8: no clue lines: a board of 0 x 0");
}

TEST(TextFormats, QuoteOnlyAShortVisiblePieceOfABadLine)
{
    const std::string huge = "1 " + std::string(10 << 20, '2');
    struct Case {
        TextResult (*parse)(std::string_view, const std::string&);
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {parsenon, "width 3\nheight 1\nrows\n" + huge + "\n",
         "line 4: \"1 " + std::string(38, '2') + "...\" is no clue list (row 1 of 1)"},
        {parsenon, "width 1\nheight 1\nrows\n\x1b[2J\x1b]0;x\x07\n",
         "line 4: \"\\x1b[2J\\x1b]0;x\\x07\" is no clue list (row 1 of 1)"},
        {parsenon, "width \x1b[2J\n", "line 1: width \"\\x1b[2J\" is no number"},
        // Cut before a character of three bytes that would cross the limit.
        {parsenon, "width " + std::string(39, 'x') + "\xe3\x81\x82\n",
         "line 1: width \"" + std::string(39, 'x') + "...\" is no number"},
        {parsetaai, "$1\n" + huge + "x\n", "line 2: \"1 " + std::string(38, '2') + "...\" is no clue line"},
        {parsetaai, "\x1b[2J\n", "line 1: \"\\x1b[2J\" is no clue line"},
    };
    for (const Case& c : cases) {
        TextResult result = c.parse(c.text, "bad");
        EXPECT_EQ(error_of(result), c.error);
        EXPECT_FALSE(result.has_value());
    }
}

}  // namespace
