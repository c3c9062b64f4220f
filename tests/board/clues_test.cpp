#include <gtest/gtest.h>

#include "board/board.h"
#include "support/board_text.h"

using namespace boards;

namespace {

// The board these tests read into and write from, as a companion program
// has one of its own.
Board board{};

std::string alternating(int length)
{
    std::string line;
    for (int i = 0; i < length; ++i)
        line += i % 2 ? '.' : '#';
    return line;
}

std::string ones(int count)
{
    std::string list;
    for (int i = 0; i < count; ++i)
        list += i ? " 1" : "1";
    return list;
}

}  // namespace

TEST(Clues, FullColumnIsOneRun)
{
    board = Board{};
    board.cols = 1;
    board.rows = 5;
    for (int r = 0; r < 5; ++r)
        board.cell[0][r] = FILLED;
    makecolclues(board);
    EXPECT_EQ(board.colclue[0][0], 5);
    EXPECT_EQ(board.colclue[0][1], 0);
}

struct ClueCase {
    const char* name;
    std::vector<std::string> picture;
    std::vector<std::string> rowlists;
    std::vector<std::string> collists;
};
void PrintTo(const ClueCase& c, std::ostream* os) { *os << c.name; }

class Derivation : public testing::TestWithParam<ClueCase> {};

TEST_P(Derivation, GivesTheRunsOfOddCells)
{
    const ClueCase& c = GetParam();
    board = Board{};
    setpicture(board, c.picture);
    makerowclues(board);
    makecolclues(board);
    EXPECT_EQ(liststexts(board.rowclue, board.rows), c.rowlists);
    EXPECT_EQ(liststexts(board.colclue, board.cols), c.collists);
}

INSTANTIATE_TEST_SUITE_P(
    Clues, Derivation,
    testing::Values(
        ClueCase{"cup", {"##..##", ".####.", "..##.."}, {"2 2", "4", "2"}, {"1", "2", "2", "2", "2", "1"}},
        ClueCase{"marked_separates_like_empty", {"#x#", "xxx"}, {"1 1", ""}, {"1", "", "1"}},
        ClueCase{"three_counts_as_filled", {"3#.3"}, {"2 1"}, {"1", "1", "", "1"}},
        ClueCase{"run_ending_in_last_cell_is_stored", {"..##", "...#"}, {"2", "1"}, {"", "", "1", "2"}},
        ClueCase{"empty_board", {}, {}, {}}),
    [](const testing::TestParamInfo<ClueCase>& tested) { return std::string(tested.param.name); });

TEST(Clues, TwentyRunsFillTheLineAndLaterRunsAreDropped)
{
    for (int length : {40, 41}) {
        board = Board{};
        setpicture(board, {alternating(length)});
        board.rowclue[0].fill(9);
        makerowclues(board);
        EXPECT_EQ(listtext(board.rowclue[0]), ones(20)) << length << " cells";
        EXPECT_EQ(board.rowclue[0][MAXCLUE - 1], 1) << length << " cells";
    }
}

TEST(Clues, DerivationZeroesStaleSlotsAndOnlyTouchesLinesOfTheBoard)
{
    board = Board{};
    for (auto* table : {&board.rowclue, &board.colclue})
        for (auto& line : *table)
            line.fill(7);
    setpicture(board, {"#.", ".."});
    makerowclues(board);
    makecolclues(board);
    EXPECT_EQ(board.rowclue[0], cluelist({1}));
    EXPECT_EQ(board.rowclue[1], cluelist({}));
    EXPECT_EQ(board.colclue[1], cluelist({}));
    EXPECT_EQ(board.rowclue[2][0], 7);
    EXPECT_EQ(board.colclue[2][0], 7);
}

TEST(Clues, CellsBeyondTheBoardTakeNoPart)
{
    board = Board{};
    for (auto& column : board.cell)
        column.fill(FILLED);
    board.cols = 2;
    board.rows = 1;
    board.cell[0][0] = EMPTY;
    makerowclues(board);
    makecolclues(board);
    EXPECT_EQ(listtext(board.rowclue[0]), "1");
    EXPECT_EQ(listtext(board.colclue[0]), "");
    EXPECT_EQ(listtext(board.colclue[1]), "1");
}

TEST(Clues, ZeroColumnsGiveEveryRowAnEmptyListAndNoColumnList)
{
    board = Board{};
    board.rows = 3;
    board.colclue[0].fill(5);
    for (int r = 0; r < 3; ++r)
        board.rowclue[r].fill(5);
    makecolclues(board);
    makerowclues(board);
    EXPECT_EQ(board.colclue[0][0], 5);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(board.rowclue[r], cluelist({}));
}

TEST(Answer, KeepanswerCopiesUpToTheTerminatingZeroOnly)
{
    board = Board{};
    board.rows = 2;
    board.cols = 1;
    board.rowclue[0] = cluelist({3, 1});
    board.rowclue[0][3] = 8;  // after the 0: not copied
    board.rowclue[1].fill(4);  // full line: all 20 slots copied
    board.colclue[0] = cluelist({2});
    board.rowclue[2] = cluelist({6});  // outside the board: not copied
    for (auto* table : {&board.rowans, &board.colans})
        for (auto& line : *table)
            line.fill(9);
    keepanswer(board);

    ClueLine row0 = cluelist({3, 1});
    for (int k = 3; k < MAXCLUE; ++k)
        row0[k] = 9;
    EXPECT_EQ(board.rowans[0], row0);
    EXPECT_EQ(board.rowans[1], board.rowclue[1]);
    EXPECT_EQ(board.colans[0][0], 2);
    EXPECT_EQ(board.colans[0][1], 0);
    EXPECT_EQ(board.colans[0][2], 9);
    EXPECT_EQ(board.rowans[2][0], 9);
    EXPECT_EQ(board.colans[1][0], 9);
}

struct CheckCase {
    const char* name;
    std::vector<std::string> answer;
    std::vector<std::string> cells;
    int verdict;
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class Check : public testing::TestWithParam<CheckCase> {};

TEST_P(Check, JudgesTheCluesOfTheCellsAgainstTheAnswer)
{
    const CheckCase& c = GetParam();
    board = Board{};
    setpicture(board, c.answer);
    makerowclues(board);
    makecolclues(board);
    keepanswer(board);
    setpicture(board, c.cells);
    EXPECT_EQ(checkanswer(board), c.verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Answer, Check,
    testing::Values(
        CheckCase{"same_picture", {"##..##", ".####.", "..##.."}, {"##..##", ".####.", "..##.."}, 0},
        CheckCase{"marked_cells_count_as_blank", {"##..##", ".####.", "..##.."}, {"##xx##", "x####x", "..##.."}, 0},
        CheckCase{"other_picture_with_the_same_clues", {"#.", ".#"}, {".#", "#."}, 0},
        CheckCase{"one_cell_missing", {"##..##", ".####.", "..##.."}, {"##..##", ".####.", "..#..."}, 1},
        CheckCase{"one_run_more", {"##...."}, {"##..#."}, 1},
        CheckCase{"one_run_less", {"##..#."}, {"##...."}, 1},
        CheckCase{"same_runs_in_another_order", {"#.##"}, {"##.#"}, 1},
        CheckCase{"full_answer_line_matches", {alternating(40)}, {alternating(40)}, 0},
        CheckCase{"empty_board", {}, {}, 0}),
    [](const testing::TestParamInfo<CheckCase>& tested) { return std::string(tested.param.name); });

TEST(Answer, WithoutKeptAnswerOnlyABoardWithNoOddCellMatches)
{
    board = Board{};
    setpicture(board, {"x.x", "..."});
    EXPECT_EQ(checkanswer(board), 0);
    setpicture(board, {"x.x", "..3"});
    EXPECT_EQ(checkanswer(board), 1);
}

TEST(Answer, CheckLeavesDerivedCluesAndTheAnswerAsRead)
{
    board = Board{};
    board.cols = 2;
    board.rows = 1;
    board.rowclue[0] = board.rowans[0] = cluelist({2});
    board.colclue[0] = board.colans[0] = cluelist({1});
    board.colclue[1] = board.colans[1] = cluelist({1});
    setpicture(board, {"#."});
    EXPECT_EQ(checkanswer(board), 1);
    EXPECT_EQ(listtext(board.rowclue[0]), "1");
    EXPECT_EQ(listtext(board.colclue[1]), "");
    EXPECT_EQ(listtext(board.rowans[0]), "2");
    EXPECT_EQ(listtext(board.colans[1]), "1");
}

namespace {

std::vector<std::pair<int, int>> visited;

void record(int col, int row) { visited.emplace_back(col, row); }

}  // namespace

TEST(Cells, InvertTurnsOddToEmptyAndEvenToFilled)
{
    board = Board{};
    setpicture(board, {".#x3"});
    invertcells(board);
    EXPECT_EQ(picture(board), (std::vector<std::string>{"#.#."}));
    setpicture(board, {"#..#", ".##."});
    invertcells(board);
    invertcells(board);
    EXPECT_EQ(picture(board), (std::vector<std::string>{"#..#", ".##."}));
}

TEST(Cells, InvertAndEraseVisitRowByRowAndLeaveTheRestOfTheGrid)
{
    for (auto change : {invertcells, erasecells}) {
        board = Board{};
        for (auto& column : board.cell)
            column.fill(MARKED);
        board.cols = 3;
        board.rows = 2;
        visited.clear();
        change(board, record);
        EXPECT_EQ(visited, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}));
        EXPECT_EQ(board.cell[3][0], MARKED);
        EXPECT_EQ(board.cell[0][2], MARKED);
    }
    erasecells(board);
    EXPECT_EQ(picture(board), (std::vector<std::string>{"...", "..."}));
}

TEST(Cells, ClearcellsVisitsColumnByColumnWithinItsCount)
{
    board = Board{};
    for (auto& column : board.cell)
        column.fill(FILLED);
    board.cols = 1;  // clearing ignores the board's size
    board.rows = 1;
    visited.clear();
    clearcells(board, 2, record);
    EXPECT_EQ(visited, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(board.cell[1][1], EMPTY);
    EXPECT_EQ(board.cell[2][0], FILLED);
    EXPECT_EQ(board.cell[0][2], FILLED);

    clearcells(board, 80);
    for (const auto& column : board.cell)
        for (auto cell : column)
            ASSERT_EQ(cell, EMPTY);
}

TEST(Cells, EmptyBoardIsAcceptedByEveryOperation)
{
    board = Board{};
    board.cell[0][0] = FILLED;
    visited.clear();
    invertcells(board, record);
    erasecells(board, record);
    makerowclues(board);
    makecolclues(board);
    keepanswer(board);
    EXPECT_EQ(checkanswer(board), 0);
    EXPECT_TRUE(visited.empty());
    EXPECT_EQ(board.cell[0][0], FILLED);
}

struct AuthorCase {
    const char* name;
    std::string text;
    std::string stored;
};
void PrintTo(const AuthorCase& c, std::ostream* os) { *os << c.name; }

class Author : public testing::TestWithParam<AuthorCase> {};

TEST_P(Author, IsCutAtThirtyNineBytesBetweenCharacters)
{
    board.author.fill('?');
    setauthor(board.author, GetParam().text);
    EXPECT_EQ(authortext(board), GetParam().stored);
    EXPECT_EQ(board.author[MAXAUTHOR], '\0');
}

// "\x82\xa0" is a double-byte character, "\xb1" a single-byte katakana.
INSTANTIATE_TEST_SUITE_P(
    Board, Author,
    testing::Values(AuthorCase{"short", "sample", "sample"}, AuthorCase{"empty", "", ""},
                    AuthorCase{"exactly_39", std::string(39, 'a'), std::string(39, 'a')},
                    AuthorCase{"forty_cut", std::string(40, 'a'), std::string(39, 'a')},
                    AuthorCase{"double_byte_ending_at_39", std::string(37, 'a') + "\x82\xa0", std::string(37, 'a') + "\x82\xa0"},
                    AuthorCase{"double_byte_across_39_dropped", std::string(38, 'a') + "\x82\xa0", std::string(38, 'a')},
                    AuthorCase{"all_double_byte", [] { std::string s; for (int i = 0; i < 25; ++i) s += "\x82\xa0"; return s; }(),
                               [] { std::string s; for (int i = 0; i < 19; ++i) s += "\x82\xa0"; return s; }()},
                    AuthorCase{"katakana_is_single_byte", std::string(40, '\xb1'), std::string(39, '\xb1')}),
    [](const testing::TestParamInfo<AuthorCase>& tested) { return std::string(tested.param.name); });
