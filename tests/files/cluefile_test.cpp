/*
 * Checks how loadnum() reads a .num clue file into a board: the title, the size as columns and
 * rows, the row lists, the column lists and the author. Each test writes its bytes to a temporary
 * folder, fills the one shared board with recognisable stale values through staleboard(), and then
 * loads. What was stored, and what was left alone, shows against those values, so staleboard() has
 * to come before every load. Refused files must leave the board exactly as it was.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "support/board_text.h"
#include "files/cluefile.h"
#include "support/temp_dir_fixture.h"

using namespace boards;
using namespace files;

namespace {

// The board these tests read into and write from, as a companion program
// has one of its own.
Board board{};

// Six columns and three rows: the first three lists are the rows, the next six the columns, each
// ended by 0, and then comes the author. Both groups add up to 10 filled cells.
const char cupnum[] = "cup.num\r\n  6,  3\r\n2 2 0\r\n4 0\r\n2 0\r\n1 0\r\n2 0\r\n2 0\r\n2 0\r\n2 0\r\n1 0\r\nsample\r\n";

// Every clue slot 7, every cell MARKED, 0 x 0, author "before": what a read
// stores shows against it.
void staleboard()
{
    board = Board{};
    for (auto& column : board.cell)
        column.fill(MARKED);
    // 7 is not zero, so a slot that a read should have cleared stands out after the end of its
    // list.
    for (auto* table : {&board.rowclue, &board.colclue, &board.rowans, &board.colans})
        for (auto& line : *table)
            line.fill(7);
    setauthor(board.author, "before");
}

// Gives the number twenty times with blanks between and no 0 at the end. The same text serves as
// file bytes and as the expected list.
std::string twenty(const char* number)
{
    std::string list;
    for (int i = 0; i < 20; ++i)
        list += std::string(i ? " " : "") + number;
    return list;
}

// Tells whether only zeros follow the first zero. 2 2 0 0 passes, 2 2 0 7 fails on the stale 7,
// and a line without a zero passes because it has no end to look behind.
bool zeroafterend(const ClueLine& line)
{
    bool ended = false;
    for (auto slot : line) {
        if (ended && slot != 0)
            return false;
        ended = ended || slot == 0;
    }
    return true;
}

}  // namespace

class Clues : public TempDirFixture {};

// One file and the board it must give. The lists are written as texts, one for each row or column,
// with an empty text for an empty list.
struct NumCase {
    const char* name;
    std::string bytes;
    int cols;
    int rows;
    std::vector<std::string> rowlists;
    std::vector<std::string> collists;
    std::string author;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NumCase. It makes a failure show the case's name instead of its raw bytes.
void PrintTo(const NumCase& c, std::ostream* os) { *os << c.name; }

class NumReading : public TempDirFixture, public testing::WithParamInterface<NumCase> {};

TEST_P(NumReading, ReadsListsUpToTheirZeroOrTwentyNumbers)
{
    const NumCase& c = GetParam();
    write_file(dir / "in.num", c.bytes);
    staleboard();
    FileResult result = loadnum(board, dir / "in.num");
    // Stops here on a failed read, since the comparisons below would only report the stale board.
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(board.cols, c.cols);
    EXPECT_EQ(board.rows, c.rows);
    EXPECT_EQ(liststexts(board.rowclue, board.rows), c.rowlists);
    EXPECT_EQ(liststexts(board.colclue, board.cols), c.collists);
    EXPECT_EQ(authortext(board), c.author);
    // The lists go into empty lines: nothing stale is left after a list.
    for (int r = 0; r < board.rows; ++r)
        EXPECT_TRUE(zeroafterend(board.rowclue[r])) << "row " << r;
    for (int col = 0; col < board.cols; ++col)
        EXPECT_TRUE(zeroafterend(board.colclue[col])) << "column " << col;
}

const std::vector<std::string> cuprows = {"2 2", "4", "2"};
const std::vector<std::string> cupcols = {"1", "2", "2", "2", "2", "1"};

// A number takes at most two digits, so 020200 reads as 2, 2, 0, and "100 5 0" as 10, an ending 0,
// and then the list 5. In the Ctrl-Z case, 14 is the final NUL, the 8 bytes of the author's line
// and the 5 of the last column's list; what follows the \x1a is not read, so that column is empty
// and the author stays "before". Its literal is split because the hex escape would otherwise
// swallow the digit 1.
INSTANTIATE_TEST_SUITE_P(
    Clues, NumReading,
    testing::Values(
        NumCase{"cup", cupnum, 6, 3, cuprows, cupcols, "sample"},
        NumCase{"two_digit_form", "cup.num\n6,3\n02 02 00\n04 00\n02 00\n01 00 02 00 02 00 02 00 02 00 01 00\nsample\n", 6, 3, cuprows, cupcols, "sample"},
        NumCase{"run_together", "cup.num\n  6,  3\n020200\n0400\n0200\n0100\n0200\n0200\n0200\n0200\n0100\nsample\n", 6, 3, cuprows, cupcols, "sample"},
        NumCase{"all_on_one_line", "cup.num 6,3 2 2 0 4 0 2 0 1 0 2 0 2 0 2 0 2 0 1 0 sample", 6, 3, cuprows, cupcols, "sample"},
        NumCase{"ctrl_z_ends_the_file", std::string(cupnum, sizeof cupnum - 14) + "\x1a" "1 0\r\nsample\r\n", 6, 3, cuprows,
                {"1", "2", "2", "2", "2", ""}, "before"},
        NumCase{"twenty_numbers_need_no_zero", "t\n  0,  2\n" + twenty("1") + " 3 0 sample", 0, 2, {twenty("1"), "3"}, {}, "sample"},
        NumCase{"zero_after_twenty_is_the_next_list", "t\n  0,  2\n" + twenty("1") + " 0 sample", 0, 2, {twenty("1"), ""}, {}, "sample"},
        NumCase{"three_digits_read_as_two_numbers", "t\n  0,  2\n100 5 0 sample", 0, 2, {"10", "5"}, {}, "sample"},
        NumCase{"leading_zero", "t\n  0,  1\n07 0 a", 0, 1, {"7"}, {}, "a"},
        NumCase{"plus_sign", "t\n  0,  1\n+7 0 a", 0, 1, {"7"}, {}, "a"},
        NumCase{"minus_zero_ends_the_list", "t\n  0,  2\n-0 3 0 a", 0, 2, {"", "3"}, {}, "a"},
        // A sign alone is taken and fails, ending its list; the next list
        // begins after it.
        NumCase{"lone_sign_ends_one_list", "t\n  0,  2\n- 3 0 a", 0, 2, {"", "3"}, {}, "a"},
        // A character that can begin no number ends every list, and the
        // author is read from it.
        NumCase{"letter_ends_every_list", "t\n  2,  2\n2 x 0\n1 0\n1 0\n1 0\n", 2, 2, {"2", ""}, {"", ""}, "x"},
        NumCase{"file_ending_early_leaves_the_rest_empty", "t\n  2,  2\n1 0\n", 2, 2, {"1", ""}, {"", ""}, "before"},
        NumCase{"zero_rows_read_no_row_list", "t\n  2,  0\n1 0\n3 0\na", 2, 0, {}, {"1", "3"}, "a"},
        NumCase{"zero_columns_read_no_column_list", "t\n  0,  1\n1 0\na", 0, 1, {"1"}, {}, "a"},
        NumCase{"blank_before_comma_keeps_rows", "t\n  1 ,  1\n1 0\na", 1, 0, {}, {""}, ","}),
    [](const testing::TestParamInfo<NumCase>& tested) { return std::string(tested.param.name); });

TEST_F(Clues, LoadnumReturnsTheTitleAndTouchesNoCellNorAnswerNorOtherLine)
{
    write_file(dir / "cup.num", cupnum);
    staleboard();
    const Board before = board;
    FileResult result = loadnum(board, dir / "cup.num");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.title, "cup.num");
    EXPECT_EQ(board.cell, before.cell);
    EXPECT_EQ(board.rowans, before.rowans);
    EXPECT_EQ(board.colans, before.colans);
    EXPECT_EQ(board.rowclue[0], cluelist({2, 2}));
    // With 3 rows and 6 columns, row 3 and column 6 are the first lines outside the picture, and
    // they must keep their stale numbers.
    EXPECT_EQ(board.rowclue[3], before.rowclue[3]);
    EXPECT_EQ(board.colclue[6], before.colclue[6]);
}

TEST_F(Clues, NegativeNumberIsRefusedAndNothingStored)
{
    // The negative number stands in the first row list, in a column list after a good row list,
    // and at the end of a longer list. Numbers already read must not reach the board in any of
    // them.
    const char* files[] = {
        "t\n  1,  1\n-1 0\n1 0\na",
        "t\n  1,  1\n1 0\n2 -9 0\na",
        "t\n  0,  1\n1 2 -5\na",
    };
    for (const char* bytes : files) {
        write_file(dir / "bad.num", bytes);
        staleboard();
        const Board before = board;
        EXPECT_EQ(loadnum(board, dir / "bad.num").status, FileStatus::badclue) << bytes;
        // Compares the whole board byte by byte, so the size, the author and the earlier lists are
        // covered as well as the clues.
        EXPECT_EQ(std::memcmp(&board, &before, sizeof board), 0) << bytes;
    }
}

TEST_F(Clues, SizeOutsideTheGridIsRefusedAndNothingStored)
{
    // Each size has one half that is acceptable, so the columns and the rows must both be checked,
    // at the upper end and below zero.
    for (const char* size : {" 81,  1", "  1, 81", " -1,  0", "  0,-80"}) {
        write_file(dir / "big.num", std::string("t\n") + size + "\n1 0\na");
        staleboard();
        const Board before = board;
        EXPECT_EQ(loadnum(board, dir / "big.num").status, FileStatus::badsize) << size;
        EXPECT_EQ(std::memcmp(&board, &before, sizeof board), 0) << size;
    }
}

TEST_F(Clues, MissingFileCannotBeOpened)
{
    staleboard();
    const Board before = board;
    FileResult result = loadnum(board, dir / "none.num");
    EXPECT_EQ(result.status, FileStatus::cannotopen);
    // The result carries the system's errno value, so a caller can tell the reason.
    EXPECT_EQ(result.error, ENOENT);
    EXPECT_EQ(std::memcmp(&board, &before, sizeof board), 0);
}

TEST_F(Clues, LongAuthorIsCutBeforeADoubleByteCharacter)
{
    // The bytes 82 A0 form one Shift-JIS character, here at places 39 and 40 of the name. Only the
    // 38 letters before it may be kept: neither its first byte alone nor the b's after it.
    write_file(dir / "a.num", "a.num\n  0,  0\n" + std::string(38, 'a') + "\x82\xa0" + "bbb\n");
    staleboard();
    ASSERT_TRUE(loadnum(board, dir / "a.num").ok());
    EXPECT_EQ(authortext(board), std::string(38, 'a'));
}
