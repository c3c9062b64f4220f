/*
 * Checks savefile and loadfile against real files in a temporary directory. One shared board is
 * filled from rows of text, saved and compared byte by byte, or loaded from hand-written bytes and
 * turned back into text. Since that board outlives a single test, the tests reset it before use;
 * those for refused files also keep a copy to prove that nothing was stored. The cases cover exact
 * output, round trips, odd input, size limits, open errors, overlong text and Shift-JIS names.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "support/board_text.h"
#include "files/names.h"
#include "files/picture.h"
#include "support/temp_dir_fixture.h"

using namespace boards;
using namespace files;

namespace {

// The board these tests read into and write from, as a companion program
// has one of its own.
Board board{};

// One character stands for one cell: '.' is 0, '#' is 1, 'x' is 2 and '3' is 3.
const std::vector<std::string> cup = {"##..##", ".####.", "..##.."};
const std::vector<std::string> cupgame = {"##xx##", "x####x", "..#..."};

// Four cells share two hex digits, two bits a cell with the leftmost cell highest. "##xx" is 01 01
// 10 10, or 5a, and the remaining "##" with two empty cells after it is 01 01 00 00, or 50.
const char cupdat[] = "cup.dat\r\n  6,  3\r\n5050\r\n1540\r\n0500\r\nsample\r\n";
const char cupgam[] = "cup.dat\r\n  6,  3\r\n5a50\r\n9560\r\n0400\r\nsample\r\n";

// Starts from a cleared board, so cells left beyond the picture by an earlier case can't alter the
// last pair of a row.
void freshboard(const std::vector<std::string>& cells, const char* author)
{
    board = Board{};
    setpicture(board, cells);
    setauthor(board.author, author);
}

}  // namespace

class Picture : public TempDirFixture {};

struct WriteCase {
    const char* name;
    std::vector<std::string> cells;
    std::string author;
    std::string bytes;
};

TEST_F(Picture, SavefileWritesTheFormatToTheByte)
{
    // With only the two end cells set, the first pair is 40 and the twentieth 01, so a wrong cell
    // order or a lost pair shows at once.
    std::string eighty(80, '.');
    eighty[0] = eighty[79] = '#';
    const WriteCase cases[] = {
        {"cup", cup, "sample", cupdat},
        {"saved game", cupgame, "sample", cupgam},
        {"four columns, one pair", {"#..#"}, "a", "cup.dat\r\n  4,  1\r\n41\r\na\r\n"},
        {"eighty columns, twenty pairs", {eighty}, "a",
         "cup.dat\r\n 80,  1\r\n4000000000000000000000000000000000000001\r\na\r\n"},
        {"zero columns", {"", ""}, "a", "cup.dat\r\n  0,  2\r\n\r\n\r\na\r\n"},
        {"zero rows", {}, "a", "cup.dat\r\n  0,  0\r\na\r\n"},
        {"empty author", {"#"}, "", "cup.dat\r\n  1,  1\r\n40\r\n\r\n"},
        {"value three", {"3..3"}, "a", "cup.dat\r\n  4,  1\r\nc3\r\na\r\n"},
        {"shift-jis author", {"#"}, "\x82\xa0\x81\x40", "cup.dat\r\n  1,  1\r\n40\r\n\x82\xa0\x81\x40\r\n"},
    };
    for (const WriteCase& c : cases) {
        freshboard(c.cells, c.author.c_str());
        ASSERT_TRUE(savefile(board, dir / "cup.dat", "cup.dat").ok()) << c.name;
        EXPECT_EQ(read_file(dir / "cup.dat"), c.bytes) << c.name;
    }
}

TEST_F(Picture, ZeroRowsWithColumnsWriteNoRowLines)
{
    freshboard({}, "a");
    board.cols = 3;
    ASSERT_TRUE(savefile(board, dir / "p.dat", "p.dat").ok());
    EXPECT_EQ(read_file(dir / "p.dat"), "p.dat\r\n  3,  0\r\na\r\n");
}

TEST_F(Picture, LastPairCarriesTheGridBeyondTheBoard)
{
    freshboard(cup, "sample");
    // Indexes are column first, then row. Six columns need two pairs, and the second covers
    // columns 4 to 7, so the values 1 1 1 2 become 01 01 01 10, or 56, in place of 50.
    board.cell[6][0] = FILLED;
    board.cell[7][0] = MARKED;
    board.cell[8][0] = FILLED;  // beyond the last pair: not written
    ASSERT_TRUE(savefile(board, dir / "cup.dat", "cup.dat").ok());
    EXPECT_EQ(read_file(dir / "cup.dat"), "cup.dat\r\n  6,  3\r\n5056\r\n1540\r\n0500\r\nsample\r\n");
}

TEST_F(Picture, LoadfileReadsTheCupPictureAndSavedGame)
{
    for (auto [bytes, cells] : {std::pair{cupdat, cup}, std::pair{cupgam, cupgame}}) {
        write_file(dir / "cup", bytes);
        board = Board{};
        FileResult result = loadfile(board, dir / "cup");
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.title, "cup.dat");
        EXPECT_EQ(picture(board), cells);
        EXPECT_EQ(authortext(board), "sample");
    }
}

TEST_F(Picture, EverySizeRoundTripsWithItsCells)
{
    const int sizes[] = {0, 1, 3, 4, 5, 79, 80};
    std::mt19937 rng(20240101);
    for (int cols : sizes)
        for (int rows : sizes) {
            SCOPED_TRACE(testing::Message() << cols << " x " << rows);
            board = Board{};
            // The whole grid is filled, not just the board, so the last pair of a row may hold
            // stray cells that loading must ignore.
            for (auto& column : board.cell)
                for (auto& cell : column)
                    cell = static_cast<std::uint8_t>(rng() % 4);
            board.cols = static_cast<std::int16_t>(cols);
            board.rows = static_cast<std::int16_t>(rows);
            setauthor(board.author, "\x8d\xec\x8e\xd2");
            const Board saved = board;
            ASSERT_TRUE(savefile(board, dir / "round.dat", "round.dat").ok());

            std::string bytes = read_file(dir / "round.dat");
            char size[16];
            std::snprintf(size, sizeof size, "%3d,%3d\r\n", cols, rows);
            std::string head = std::string("round.dat\r\n") + size;
            EXPECT_EQ(bytes.substr(0, head.size()), head);
            std::size_t at = head.size();
            // Rounds up to whole pairs: 0 columns need none, 1 to 4 need one, 5 need two and 80
            // need twenty.
            int pairs = (cols + 3) / 4;
            // A row takes two digits a pair plus CR and LF, so after the loop at points to the
            // author line.
            for (int r = 0; r < rows; ++r, at += 2 * pairs + 2) {
                std::string line = bytes.substr(at, 2 * pairs + 2);
                ASSERT_EQ(line.substr(2 * pairs), "\r\n") << "row " << r;
                // The first byte that is no lowercase hex digit must be the CR; an uppercase digit
                // or a blank would be found earlier.
                EXPECT_EQ(line.find_first_not_of("0123456789abcdef"), std::size_t(2 * pairs)) << "row " << r;
            }
            EXPECT_EQ(bytes.substr(at), "\x8d\xec\x8e\xd2\r\n");

            board = Board{};
            // Cells preset to MARKED show whether loading writes outside cols and rows; inside,
            // they must take the saved values.
            for (auto& column : board.cell)
                column.fill(MARKED);
            FileResult result = loadfile(board, dir / "round.dat");
            ASSERT_TRUE(result.ok());
            EXPECT_EQ(result.title, "round.dat");
            EXPECT_EQ(board.cols, cols);
            EXPECT_EQ(board.rows, rows);
            EXPECT_EQ(board.author, saved.author);
            for (int c = 0; c < MAXLINE; ++c)
                for (int r = 0; r < MAXLINE; ++r)
                    ASSERT_EQ(board.cell[c][r], c < cols && r < rows ? saved.cell[c][r] : std::uint8_t{MARKED})
                        << "cell " << c << "," << r;
        }
}

// How the reader takes files the writer would never produce. Each starts from
// an empty 0 x 0 board whose author is "before".
struct ReadCase {
    const char* name;
    std::string bytes;
    std::string title;
    int cols;
    int rows;
    std::vector<std::string> cells;
    std::string author;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// TestWithParam brings its own testing::Test base. WithParamInterface adds only the parameter, so
// it can join a fixture that already has that base.
class Reading : public TempDirFixture, public testing::WithParamInterface<ReadCase> {};

TEST_P(Reading, TakesEachFieldAsFormattedInputDoes)
{
    const ReadCase& c = GetParam();
    write_file(dir / "in", c.bytes);
    freshboard({}, "before");
    FileResult result = loadfile(board, dir / "in");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.title, c.title);
    EXPECT_EQ(board.cols, c.cols);
    EXPECT_EQ(board.rows, c.rows);
    EXPECT_EQ(picture(board), c.cells);
    EXPECT_EQ(authortext(board), c.author);
}

// In "5g50" the first pair stops at the g with 05, or 00 00 01 01, giving "..##". The pairs after
// it fail at the g and reuse 05, whose two high cells end the row as ".."; the author is then
// "g50". A pair "-1" has all bits set and gives "3333". The literal with \x1a is split before 50
// because a hex escape takes every hex digit that follows.
INSTANTIATE_TEST_SUITE_P(
    Picture, Reading,
    testing::Values(
        ReadCase{"uppercase_hex", "cup.dat\r\n  6,  3\r\n5A50\r\n9560\r\n0400\r\nsample\r\n", "cup.dat", 6, 3, cupgame, "sample"},
        ReadCase{"all_pairs_on_one_line", "cup.dat\r\n  6,  3\r\n505015400500\r\nsample\r\n", "cup.dat", 6, 3, cup, "sample"},
        ReadCase{"pairs_split_by_any_white_space", "cup.dat\r\n6,3 50\t50\f15\v40\r\n\r\n05 00 sample", "cup.dat", 6, 3, cup, "sample"},
        ReadCase{"lf_line_ends", "cup.dat\n  6,  3\n5050\n1540\n0500\nsample\n", "cup.dat", 6, 3, cup, "sample"},
        ReadCase{"ctrl_z_after_author", std::string(cupdat) + "\x1a" + "more\r\n", "cup.dat", 6, 3, cup, "sample"},
        ReadCase{"no_blanks_in_size_line", "cup.dat\r\n6,3\r\n5050\r\n1540\r\n0500\r\nsample\r\n", "cup.dat", 6, 3, cup, "sample"},
        ReadCase{"leading_zeros_and_plus", "t\r\n+01,002\r\n40\r\n00\r\na\r\n", "t", 1, 2, {"#", "."}, "a"},
        ReadCase{"value_three", "t\r\n  4,  1\r\nff\r\na\r\n", "t", 4, 1, {"3333"}, "a"},
        ReadCase{"bits_beyond_cols_ignored", "t\r\n  2,  1\r\n5f\r\na\r\n", "t", 2, 1, {"##"}, "a"},
        ReadCase{"zero_columns", "t\r\n  0,  2\r\n\r\n\r\nauth\r\n", "t", 0, 2, {"", ""}, "auth"},
        ReadCase{"zero_rows", "t\r\n  3,  0\r\nauth\r\n", "t", 3, 0, {}, "auth"},
        ReadCase{"empty_author_leaves_it", "t\r\n  1,  1\r\n40\r\n\r\n", "t", 1, 1, {"#"}, "before"},
        ReadCase{"author_first_word_only", "t\r\n  1,  1\r\n40\r\nsam ple\r\n", "t", 1, 1, {"#"}, "sam"},
        ReadCase{"shift_jis_author_whole", "t\r\n  1,  1\r\n40\r\n\x82\xa0\x81\x40\x82\xa2\r\n", "t", 1, 1, {"#"}, "\x82\xa0\x81\x40\x82\xa2"},
        // A blank before the comma stops the size line: rows stays 0, and
        // the author is read from the comma.
        ReadCase{"blank_before_comma", "t\r\n  6 ,  3\r\n5050\r\n", "t", 6, 0, {}, ","},
        ReadCase{"number_takes_three_characters", "t\r\n0012,3\r\n", "t", 1, 0, {}, "2,3"},
        // A pair that cannot be read leaves the last value read, and the
        // cells of its group are set from it.
        ReadCase{"file_ends_in_the_rows", "t\r\n  6,  2\r\n5a50\r\n", "t", 6, 2, {"##xx##", "##..##"}, "before"},
        ReadCase{"ctrl_z_ends_the_rows", "t\r\n  6,  2\r\n5a\x1a" "50\r\n1540\r\na\r\n", "t", 6, 2, {"##xx##", "##xx##"}, "before"},
        ReadCase{"non_hex_in_a_pair", "t\r\n  6,  2\r\n5g50\r\n", "t", 6, 2, {"..##..", "..##.."}, "g50"},
        ReadCase{"negative_pair", "t\r\n  4,  1\r\n-1\r\na\r\n", "t", 4, 1, {"3333"}, "a"},
        ReadCase{"zero_x_pair", "t\r\n  8,  1\r\n0x40\r\na\r\n", "t", 8, 1, {"....#..."}, "a"}),
    [](const testing::TestParamInfo<ReadCase>& tested) { return std::string(tested.param.name); });

TEST_F(Picture, LoadfileTouchesNoClueTableAndNoCellOutsideTheBoard)
{
    board = Board{};
    for (auto& column : board.cell)
        column.fill(MARKED);
    // The 7s are markers: a table that loadfile cleared or recomputed would differ from the copy.
    for (auto* table : {&board.rowclue, &board.colclue, &board.rowans, &board.colans})
        for (auto& line : *table)
            line.fill(7);
    const Board before = board;
    write_file(dir / "cup.dat", cupdat);
    ASSERT_TRUE(loadfile(board, dir / "cup.dat").ok());
    EXPECT_EQ(picture(board), cup);
    EXPECT_EQ(board.rowclue, before.rowclue);
    EXPECT_EQ(board.colclue, before.colclue);
    EXPECT_EQ(board.rowans, before.rowans);
    EXPECT_EQ(board.colans, before.colans);
    for (int c = 0; c < MAXLINE; ++c)
        for (int r = 0; r < MAXLINE; ++r)
            if (c >= 6 || r >= 3) {
                ASSERT_EQ(board.cell[c][r], MARKED) << c << "," << r;
            }
}

TEST_F(Picture, SizeOutsideTheGridIsRefusedAndNothingStored)
{
    // Sizes from 0 to 80 are valid, so each line breaks one limit. In "100 ,3" the three digits
    // fill the field and the blank stops the size line, yet 100 alone must get the file refused.
    const char* lines[] = {" 81,  1", "  1, 81", " -1,  1", "  1, -1", "999,  0", "100 ,3"};
    for (const char* size : lines) {
        write_file(dir / "big.dat", std::string("big.dat\r\n") + size + "\r\n40\r\nsomeone\r\n");
        freshboard(cup, "before");
        const Board before = board;
        FileResult result = loadfile(board, dir / "big.dat");
        EXPECT_EQ(result.status, FileStatus::badsize) << size;
        // Compares the whole object, so a column count stored before the row count was checked
        // would show.
        EXPECT_EQ(std::memcmp(&board, &before, sizeof board), 0) << size;
    }
}

TEST_F(Picture, MissingFileCannotBeOpened)
{
    freshboard(cup, "before");
    const Board before = board;
    // The second name is the directory itself. Linux lets it be opened for reading and fails only
    // on the read, yet the status must still be cannotopen.
    for (const std::string& name : {dir / "none.dat", dir.path}) {
        FileResult result = loadfile(board, name);
        EXPECT_EQ(result.status, FileStatus::cannotopen) << name;
        EXPECT_NE(result.error, 0) << name;
    }
    EXPECT_EQ(loadfile(board, dir / "none.dat").error, ENOENT);
    EXPECT_EQ(loadfile(board, dir.path).error, EISDIR);
    EXPECT_EQ(std::memcmp(&board, &before, sizeof board), 0);
}

TEST_F(Picture, LongTitleIsCutAndTheSizeLineStillRead)
{
    // 5000 letters exceed MAXNAME. What the reader cuts off must also be skipped, or the size
    // would be read from the letters left over and the load would fail.
    std::string title(5000, 't');
    freshboard(cup, "sample");
    ASSERT_TRUE(savefile(board, dir / "long.dat", title).ok());
    board = Board{};
    FileResult result = loadfile(board, dir / "long.dat");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.title, std::string(MAXNAME, 't'));
    EXPECT_EQ(picture(board), cup);
    EXPECT_EQ(authortext(board), "sample");
}

TEST_F(Picture, LongAuthorIsCutBeforeADoubleByteCharacter)
{
    // The author keeps at most 39 bytes. After 38 letters the two-byte character would fill bytes
    // 39 and 40, so it is dropped whole rather than leaving half a character.
    std::string word = std::string(38, 'a') + "\x82\xa0" + "bbb";
    write_file(dir / "a.dat", "a.dat\r\n  1,  1\r\n40\r\n" + word + "\r\n");
    freshboard({}, "before");
    ASSERT_TRUE(loadfile(board, dir / "a.dat").ok());
    EXPECT_EQ(authortext(board), std::string(38, 'a'));

    // With 37 letters the character ends at byte 39 and just fits; the three b's are cut.
    write_file(dir / "a.dat", "a.dat\r\n  1,  1\r\n40\r\n" + std::string(37, 'a') + "\x82\xa0" + "bbb\r\n");
    ASSERT_TRUE(loadfile(board, dir / "a.dat").ok());
    EXPECT_EQ(authortext(board), std::string(37, 'a') + "\x82\xa0");
}

TEST_F(Picture, ShiftJisNameIsTheHostsUtf8Name)
{
    freshboard(cup, "sample");
    ASSERT_TRUE(savefile(board, dir / "\x92\xb9.dat", "\x92\xb9.dat").ok());
    // The caller passes the Shift-JIS bytes 92 b9, while the directory holds the same character in
    // UTF-8 as e9 b3 a5. The title inside the file stays in Shift-JIS.
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"\xe9\xb3\xa5.dat"}));
    board = Board{};
    FileResult result = loadfile(board, dir / "\x92\xb9.dat");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.title, "\x92\xb9.dat");
    EXPECT_EQ(picture(board), cup);
}
