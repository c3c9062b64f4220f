// Which boards go on which page of a book, at which cell, and where.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tovprint/book_layout.h"

namespace {

using tovprint::BoardShape;
using tovprint::PageKind;
using tovprint::PagePlan;
using tovprint::PlacedBoard;

// Width and height in points, upright. The name counts too: the refusal message quotes it.
const tovprint::Paper A4{"a4", 595, 842};

// Plans a book that is expected to succeed. A failure marks the test but still returns the pages
// as they are, so callers assert that there are some before they index into them. A per_page of 0
// sets no limit and lets the planner pack as many as fit.
std::vector<PagePlan> plan(const std::vector<BoardShape>& shapes, bool answers = false, int per_page = 0,
                           bool landscape = false, const tovprint::Paper& paper = A4)
{
    std::vector<PagePlan> pages;
    std::string error;
    EXPECT_TRUE(tovprint::plan_book(shapes, {paper, landscape, answers, per_page}, pages, error)) << error;
    return pages;
}

// How many boards each page holds, "c" for the contents page: "c 4 2 6".
std::string counts(const std::vector<PagePlan>& pages)
{
    std::string text;
    for (const PagePlan& page : pages)
        text += (text.empty() ? "" : " ") +
                (page.kind == PageKind::contents ? std::string("c") : std::to_string(page.boards.size()));
    return text;
}

// The outer edges of a placed board, counted from the lines of its part and not of the whole
// board, so that they hold for cut boards too. Clues stand above and to the left, so the right and
// bottom edges are the grid's own.
double right_of(const PlacedBoard& b) { return b.grid_left + b.part.cols.count * b.cell; }
double bottom_of(const PlacedBoard& b) { return b.grid_top + b.part.rows.count * b.cell; }
// An answer is measured from its grid; a puzzle begins further left, at its outermost row clue
// cell.
double left_of(const PlacedBoard& b) { return b.answer ? b.grid_left : b.row_clue_left(0); }

// What every book's pages keep to: each board and its clues within the
// margins, above the page number, clear of every other board of its page,
// at the one cell of its page, within the cell's bounds; the puzzles in the
// book's order, each whole on one page unless cut, and its parts covering
// it once; the answers after all the puzzles.
testing::AssertionResult well_laid(const std::vector<PagePlan>& pages, const std::vector<BoardShape>& shapes,
                                   bool answers)
{
    // Two tallies for each puzzle, at puzzle * 2 for the puzzle and one further for its answer. A
    // tally stays empty until the first board of its kind is met, which is how a missing or an
    // unwanted one shows later.
    std::vector<std::vector<int>> cells_seen(shapes.size() * 2);
    std::vector<std::size_t> orders[2];
    bool answers_begun = false;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const PagePlan& page = pages[p];
        const std::string at = "page " + std::to_string(p + 1) + ": ";
        for (std::size_t i = 0; i < page.boards.size(); ++i) {
            const PlacedBoard& b = page.boards[i];
            // Puzzles and answers have their own bounds for the cell; the tiny allowance is for
            // rounding in the layout's arithmetic.
            const double least = b.answer ? tovprint::MIN_ANSWER_CELL : tovprint::MIN_PUZZLE_CELL;
            const double most = b.answer ? tovprint::MAX_ANSWER_CELL : tovprint::MAX_PUZZLE_CELL;
            if (b.cell < least - 1e-9 || b.cell > most + 1e-9)
                return testing::AssertionFailure() << at << "cell " << b.cell;
            // Compared exactly, without an allowance: boards on one page are to share the very
            // same value.
            if (b.cell != page.boards[0].cell)
                return testing::AssertionFailure() << at << "two cells on one page";
            if (b.answer)
                answers_begun = true;
            else if (answers_begun)
                return testing::AssertionFailure() << at << "a puzzle after the answers";
            // The room for the page number is kept free only in a book of more than one page; a
            // single page may use its foot.
            if (b.top < tovprint::MARGIN - 1e-6 || left_of(b) < tovprint::MARGIN - 1e-6 ||
                right_of(b) > page.width - tovprint::MARGIN + 1e-6 ||
                bottom_of(b) > page.height - tovprint::MARGIN - (pages.size() > 1 ? tovprint::FOOTER : 0) + 1e-6)
                return testing::AssertionFailure() << at << "board " << b.puzzle + 1 << " beyond the margins";
            if (!b.answer && b.number_points < tovprint::MIN_NUMBER_POINTS - 1e-9)
                return testing::AssertionFailure() << at << "clue type of " << b.number_points;
            // Looks back at the earlier boards only, so each pair is tested once. Two boards are
            // apart if one ends before the other begins in either direction; edges that just touch
            // are allowed.
            for (std::size_t j = 0; j < i; ++j) {
                const PlacedBoard& o = page.boards[j];
                const bool apart = right_of(o) <= left_of(b) || right_of(b) <= left_of(o) ||
                                   bottom_of(o) <= b.top || bottom_of(b) <= o.top;
                if (!apart)
                    return testing::AssertionFailure() << at << "boards " << o.puzzle + 1 << " and " << b.puzzle + 1
                                                       << " overlap";
            }
            // In order: the next puzzle, or the next part of the same one.
            std::vector<std::size_t>& order = orders[b.answer];
            // A further part of the same cut puzzle adds nothing, so a puzzle cut into six parts
            // appears once. An uncut board placed twice is added twice and then fails the
            // comparison of orders below.
            if (order.empty() || order.back() != b.puzzle || !b.cut())
                order.push_back(b.puzzle);
            if (b.cut() && page.boards.size() != 1)
                return testing::AssertionFailure() << at << "a part shares its page";
            std::vector<int>& seen = cells_seen[b.puzzle * 2 + b.answer];
            // The first part of a board sizes its tally with zeros; later parts ask for the same
            // size, which leaves the counts as they are.
            seen.resize(static_cast<std::size_t>(shapes[b.puzzle].cols) * shapes[b.puzzle].rows);
            for (int r = b.part.rows.first; r < b.part.rows.end(); ++r)
                for (int c = b.part.cols.first; c < b.part.cols.end(); ++c)
                    ++seen[static_cast<std::size_t>(r) * shapes[b.puzzle].cols + c];
        }
    }
    // Puzzles must come as 0, 1, 2 and so on, and the answers likewise. Without answers the
    // expected list is empty, so a single stray one fails.
    for (bool answer : {false, true}) {
        std::vector<std::size_t> expected;
        for (std::size_t i = 0; i < (answer && !answers ? 0 : shapes.size()); ++i)
            expected.push_back(i);
        if (orders[answer] != expected)
            return testing::AssertionFailure() << (answer ? "answers" : "puzzles") << " out of order";
    }
    for (std::size_t i = 0; i < shapes.size(); ++i)
        for (bool answer : {false, true}) {
            const std::vector<int>& seen = cells_seen[i * 2 + answer];
            if (answer && !answers) {
                if (!seen.empty())
                    return testing::AssertionFailure() << "an answer without --solution";
                continue;
            }
            // A count of 0 is a gap between parts and 2 an overlap. The empty tally is tested
            // separately because any_of finds nothing in an empty range and would let a missing
            // board through.
            if (seen.empty() || std::any_of(seen.begin(), seen.end(), [](int n) { return n != 1; }))
                return testing::AssertionFailure() << (answer ? "answer " : "puzzle ") << i + 1
                                                   << " not printed once, cell by cell";
        }
    return testing::AssertionSuccess();
}

// Checks the packing in numbers: contents, four puzzles, the remaining two, then all six answers
// on one page.
TEST(BookLayout, PacksPuzzlesSeveralAPageAtOneCellAndTheAnswersSmallerAtTheBack)
{
    // Ten by ten with five numbers a line at most: four to an A4 page.
    const std::vector<BoardShape> six(6, {10, 10, 5, 5, false});
    const std::vector<PagePlan> pages = plan(six, true);
    EXPECT_EQ(counts(pages), "c 4 2 6");
    EXPECT_TRUE(well_laid(pages, six, true));
    EXPECT_EQ(pages[1].kind, PageKind::puzzles);
    EXPECT_EQ(pages[3].kind, PageKind::answers);
    EXPECT_LT(pages[3].boards[0].cell, pages[1].boards[0].cell);
    // The last page, with room to spare, takes larger cells.
    EXPECT_GT(pages[2].boards[0].cell, pages[1].boards[0].cell);
    // page_of takes the puzzle counted from 0 and returns the page counted from 1. Puzzle 4 is the
    // fifth, so it falls on the second puzzle page, page 3 after the contents, and its answer on
    // page 4.
    EXPECT_EQ(tovprint::page_of(pages, 4, false), 3);
    EXPECT_EQ(tovprint::page_of(pages, 4, true), 4);
}

// Cutting is for boards that do not fit even at the smallest cell, so the cell of the parts should
// stay close to that minimum.
TEST(BookLayout, ABoardTooLargeForAPageIsCutIntoPartsOfItsOwnPagesAtTheSmallestCellOrMore)
{
    const std::vector<BoardShape> large{{80, 80, 12, 12, false}};
    const std::vector<PagePlan> pages = plan(large, true);
    EXPECT_TRUE(well_laid(pages, large, true));
    ASSERT_GT(pages.size(), 2u);
    // A book of one puzzle has no contents page, so the first page already holds its first part.
    const PlacedBoard& first = pages[0].boards[0];
    EXPECT_TRUE(first.cut());
    EXPECT_NEAR(first.cell, tovprint::MIN_PUZZLE_CELL, 0.5);
    EXPECT_EQ(first.row_clue_cells, 12);
    EXPECT_EQ(first.col_clue_cells, 12);
    // The answer is cut too where its board does not fit at 2 mm: a
    // 200 x 200 one.
    const std::vector<BoardShape> largest{{200, 200, 40, 40, false}};
    const std::vector<PagePlan> both = plan(largest, true);
    EXPECT_TRUE(well_laid(both, largest, true));
    EXPECT_TRUE(std::any_of(both.begin(), both.end(), [](const PagePlan& p) {
        return p.kind == PageKind::answers && p.boards[0].cut();
    }));
}

// Four small boards fit one page; a limit of 3 leaves one over for a second page, and a limit of 1
// gives each its own.
TEST(BookLayout, OnePuzzleAPageWithPerPageOneAndAPageNumberOnlyWhenThereAreSeveral)
{
    const std::vector<BoardShape> four(4, {5, 5, 2, 2, false});
    EXPECT_EQ(counts(plan(four)), "c 4");
    EXPECT_EQ(counts(plan(four, false, 3)), "c 3 1");
    const std::vector<PagePlan> apart = plan(four, false, 1);
    EXPECT_EQ(counts(apart), "c 1 1 1 1");
    EXPECT_TRUE(well_laid(apart, four, false));
    // One puzzle alone has no contents and no page number: its board has the
    // foot of the page too. 50 cells down fit A4 at 5 mm only so.
    const std::vector<BoardShape> one{{20, 45, 3, 5, false}};
    const std::vector<PagePlan> alone = plan(one);
    ASSERT_EQ(counts(alone), "1");
    // The bottom edge must reach into the strip that a page number would take, which shows that a
    // lone page really uses it.
    EXPECT_GT(bottom_of(alone[0].boards[0]), 842 - tovprint::MARGIN - tovprint::FOOTER);
}

// The page width tells which way the paper lies: 595 is A4 upright, 842 is A4 turned.
TEST(BookLayout, ABoardAloneTurnsThePaperWhenThatPrintsItLargerAndLandscapeTurnsEveryPage)
{
    struct Case {
        const char* name;
        BoardShape shape;
        bool landscape;
        double width;  // of the page
    };
    const Case cases[] = {
        {"a tall board stays upright", {20, 40, 5, 5, false}, false, 595},
        {"a wide one turns", {40, 12, 5, 6, false}, false, 842},
        {"--landscape turns a tall one", {20, 40, 5, 5, false}, true, 842},
    };
    for (const Case& c : cases) {
        const std::vector<PagePlan> pages = plan({c.shape}, false, 0, c.landscape);
        ASSERT_FALSE(pages.empty()) << c.name;
        EXPECT_EQ(pages[0].width, c.width) << c.name;
        EXPECT_TRUE(well_laid(pages, {c.shape}, false)) << c.name;
    }
    // A book of several: every page across.
    const std::vector<BoardShape> two(2, {10, 10, 3, 3, false});
    for (const PagePlan& page : plan(two, true, 0, true))
        EXPECT_EQ(page.width, 842);
}

// Takes the limit from contents_lines itself and tries both sides of it: exactly that many puzzles
// keep the contents page, and one more drops the list altogether instead of running it on to a
// second page.
TEST(BookLayout, ContentsOnlyWhenTheListFitsOnePage)
{
    const int fits = tovprint::contents_lines(842, true);
    EXPECT_GT(fits, 40);
    const std::vector<BoardShape> many(static_cast<std::size_t>(fits), {5, 5, 1, 1, false});
    EXPECT_EQ(plan(many)[0].kind, PageKind::contents);
    const std::vector<BoardShape> more(static_cast<std::size_t>(fits) + 1, {5, 5, 1, 1, false});
    EXPECT_EQ(plan(more)[0].kind, PageKind::puzzles);
}

// Goes through the stages by which long clues are made to fit: first their cells become narrower
// or lower than the board's, down to the smallest type or stacking pitch, and past that plan_book
// returns false.
TEST(BookLayout, ManyRunsNarrowTheClueCellsToTheSmallestTypeAndBeyondThatTheBookIsRefused)
{
    // 100 numbers across at a cell each would take 1,400 points.
    const std::vector<BoardShape> wide{{200, 10, 60, 3, false}};
    const std::vector<PagePlan> pages = plan(wide, false, 0, true);
    EXPECT_TRUE(well_laid(pages, wide, false));
    ASSERT_FALSE(pages.empty());
    // Sixty clue cells stand beside the grid, so their pitch must shrink below the board's cell.
    // The type shrinks with it and ends right at its minimum.
    EXPECT_LT(pages[0].boards[0].row_pitch, pages[0].boards[0].cell);
    EXPECT_NEAR(pages[0].boards[0].number_points, tovprint::MIN_NUMBER_POINTS, 1e-9);

    // And 50 numbers down, a column clue cell lower than its cell.
    const std::vector<BoardShape> tall{{10, 100, 3, 50, false}};
    const std::vector<PagePlan> down = plan(tall);
    EXPECT_TRUE(well_laid(down, tall, false));
    ASSERT_FALSE(down.empty());
    EXPECT_LT(down[0].boards[0].col_pitch, down[0].boards[0].cell);
    EXPECT_GE(down[0].boards[0].col_pitch, tovprint::MIN_STACK_PITCH);

    std::vector<PagePlan> refused;
    std::string error;
    // Calls plan_book directly, since plan() would count the refusal as a failure. The message
    // must name the puzzle, counted from 1, and the paper.
    EXPECT_FALSE(tovprint::plan_book({{200, 200, 100, 2, false}}, {A4, false, false, 0}, refused, error));
    EXPECT_NE(error.find("puzzle 1: its clues do not fit on the paper a4"), std::string::npos) << error;
}

// Builds sixty random books and holds them to the rules of well_laid. The fixed seed gives the
// same books on each run of a build, so the book number in a failure is enough to find it again.
TEST(BookLayout, AnyMixOfBoardsIsWellLaidOnAnyPaper)
{
    std::mt19937 random(7);
    const tovprint::Paper papers[] = {A4, {"a5", 420, 595}, {"letter", 612, 792}, {"a3", 842, 1191}};
    for (int book = 0; book < 60; ++book) {
        std::vector<BoardShape> shapes(1 + random() % 12);
        for (BoardShape& s : shapes) {
            // About one side in four is drawn from 1 to 200 and the others from 1 to 30, so small
            // boards that share pages mix with large ones that may need cutting.
            s.cols = 1 + static_cast<int>(random() % (random() % 4 == 0 ? 200 : 30));
            s.rows = 1 + static_cast<int>(random() % (random() % 4 == 0 ? 200 : 30));
            // Runs in a line need a gap between them, so a line of n cells holds at most (n + 1) /
            // 2: 5 cells hold 3. The draw stops there or at 12, whichever is less, and a single
            // cell still leaves a divisor of 1, not 0.
            s.row_clue_cells = 1 + static_cast<int>(random() % ((s.cols + 1) / 2 < 12 ? (s.cols + 1) / 2 : 12));
            s.col_clue_cells = 1 + static_cast<int>(random() % ((s.rows + 1) / 2 < 12 ? (s.rows + 1) / 2 : 12));
            s.warned = random() % 5 == 0;
        }
        const tovprint::Paper& paper = papers[book % 4];
        // The settings follow the book's number with different periods, so they meet in many
        // combinations. Book 0, for one, is on a4 with answers, two puzzles a page and landscape.
        const bool answers = book % 2 == 0;
        const int per_page = book % 3 == 0 ? 2 : 0;
        const std::vector<PagePlan> pages = plan(shapes, answers, per_page, book % 7 == 0, paper);
        EXPECT_TRUE(well_laid(pages, shapes, answers)) << "book " << book << " on " << paper.name;
        // The limit holds for puzzle pages only; a page of answers may hold as many as the book
        // has.
        if (per_page) {
            for (const PagePlan& page : pages)
                EXPECT_LE(page.boards.size(), page.kind == PageKind::answers ? shapes.size() : 2u);
        }
    }
}

}  // namespace
