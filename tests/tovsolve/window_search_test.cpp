// The search by line logic for a second solution that differs from a first
// inside one window only.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "solver/propagate.h"
#include "solver/sat.h"
#include "solver/window_search.h"

using namespace puzzles;
using namespace foreign;
using namespace solver;

namespace {

constexpr int WIDTH = 20, HEIGHT = 18, FULLROW = 9;

// Where the diagonal's top left cell lies.
struct Swap {
    const char* where;
    int row;
    int col;
};

// A full row across the board, and two cells on a diagonal that may as well
// lie on the other one: the puzzle's only two solutions differ in those four
// cells alone.
Picture withdiagonal(int row, int col, bool falling)
{
    Picture picture = emptypicture(WIDTH, HEIGHT);
    for (int c = 0; c < WIDTH; ++c)
        picture.set(FULLROW, c, true);
    picture.set(row, falling ? col : col + 1, true);
    picture.set(row + 1, falling ? col + 1 : col, true);
    return picture;
}

bool holdsall(const Window& window, int row, int col)
{
    return window.holds(row, col) && window.holds(row + 1, col + 1);
}

TEST(WindowSearch, FindsTheOtherSolutionInEveryWindowThatHoldsTheWholeDifferenceAndInNoOther)
{
    const Swap swaps[] = {{"top left", 0, 0}, {"top right", 0, WIDTH - 2}, {"bottom left", HEIGHT - 2, 0},
                          {"bottom right", HEIGHT - 2, WIDTH - 2}, {"inside", 4, 9},
                          {"across the edges of windows", 3, 7}};
    for (const Swap& swap : swaps) {
        SCOPED_TRACE(swap.where);
        Picture first = withdiagonal(swap.row, swap.col, true);
        Picture second = withdiagonal(swap.row, swap.col, false);
        Model model = makemodel(clues_of(first));
        Grid root = startgrid(model);
        long linesolves = 0;
        ASSERT_TRUE(propagate(model, root, linesolves));
        int holding = 0;
        for (const Window& window : windowsof(WIDTH, HEIGHT, 8)) {
            WindowSearch search(model, root, first, Deadline::after(60));
            WindowSearch::Found found = search.look(window, 100);
            if (!holdsall(window, swap.row, swap.col)) {
                EXPECT_EQ(found, WindowSearch::Found::none) << window.left << "," << window.top;
                continue;
            }
            ++holding;
            ASSERT_EQ(found, WindowSearch::Found::other) << window.left << "," << window.top;
            EXPECT_EQ(rowsof(search.other()), rowsof(second));
        }
        EXPECT_GT(holding, 0);
    }
}

// Line logic and probing leave the four cells open, so telling the two
// diagonals apart takes a guess.
TEST(WindowSearch, GivesUpWhenItsGuessesRunOut)
{
    Picture first = withdiagonal(4, 9, true);
    Model model = makemodel(clues_of(first));
    Grid root = startgrid(model);
    long linesolves = 0;
    ASSERT_TRUE(propagate(model, root, linesolves));
    WindowSearch search(model, root, first, Deadline::after(60));
    EXPECT_EQ(search.look({8, 2, 8}, 0), WindowSearch::Found::gaveup);
    EXPECT_EQ(search.look({8, 2, 8}, 1), WindowSearch::Found::other);
}

// The SAT solver hands the search by line logic the windows round a first
// solution; asked for the nearest second solution, it looks again in the
// window where one turned up. Either way the other diagonal is found.
TEST(WindowSearch, TheSatSolverTakesTheSecondSolutionFromTheWindows)
{
    Picture first = withdiagonal(12, 3, true);
    Picture second = withdiagonal(12, 3, false);
    Model model = makemodel(clues_of(first));
    Grid root = startgrid(model);
    long linesolves = 0;
    ASSERT_TRUE(propagate(model, root, linesolves));
    for (bool nearest : {false, true}) {
        SCOPED_TRACE(nearest ? "nearest" : "first found");
        Solutions solutions;
        solutions.add(first);
        SatSearch sat(model, root, Deadline::after(60), nearest);
        EXPECT_EQ(sat.run(solutions, 100000), SatSearch::Turn::enough);
        ASSERT_EQ(solutions.count(), 2u);
        EXPECT_EQ(rowsof(solutions.at(1)), rowsof(second));
    }
}

}  // namespace
