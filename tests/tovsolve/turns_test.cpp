// The parts the two engines share when they take turns or run at once: a
// search resumed in small steps, the SAT solver looking for a second
// solution round a first found elsewhere, the windows it looks in, and a
// proof by one engine stopping the other.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <future>
#include <set>
#include <thread>
#include <utility>

#include "fixtures.h"
#include "solver/propagate.h"
#include "tovsolve/report.h"
#include "solver/sat.h"
#include "solver/search.h"
#include "solver/solve.h"
#include "solver/windows.h"

using namespace foreign;
using namespace puzzles;
using namespace solver;

namespace {

Answer counted(const Solutions& solutions)
{
    return solutions.empty() ? Answer::none : solutions.count() == 1 ? Answer::unique : Answer::multiple;
}

Answer bruteforce(const Puzzle& puzzle)
{
    int count = bruteforcecount(puzzle);
    return count == 0 ? Answer::none : count == 1 ? Answer::unique : Answer::multiple;
}

// The grid line logic leaves, or nothing when the clues contradict.
std::optional<Grid> propagated(const Model& model)
{
    Grid grid = startgrid(model);
    long linesolves = 0;
    if (!propagate(model, grid, linesolves))
        return std::nullopt;
    return grid;
}

// Each turn is cut off wherever its line solves run out, in the middle of
// probing too, and turns grow as they do when the engines take turns.
TEST(Turns, ASearchResumedInGrowingStepsCountsAsOneUninterrupted)
{
    for (unsigned seed = 0; seed < 60; ++seed) {
        Puzzle puzzle = clues_of(randompicture(5 + seed % 2, 5, seed, 40 + seed % 30));
        Model model = makemodel(puzzle);
        std::optional<Grid> root = propagated(model);
        Solutions solutions;
        Search search(model, Deadline::after(60), solutions);
        if (root) {
            search.start(*root);
            for (long step = 3; !search.complete() && !solutions.enough(); step *= 2)
                search.run(LONG_MAX, search.linesolves() + step);
        }
        ASSERT_STREQ(answer_name(counted(solutions)), answer_name(bruteforce(puzzle))) << "seed " << seed;
    }
}

// Rows and columns "1" at the board's four corners: two solutions, the two
// diagonals, that differ in cells no window smaller than the board holds.
TEST(Turns, TheSatSolverFindsASecondSolutionOnlyFarFromTheFirst)
{
    Picture first = emptypicture(20, 18);
    first.set(0, 0, true);
    first.set(17, 19, true);
    Picture second = emptypicture(20, 18);
    second.set(0, 19, true);
    second.set(17, 0, true);
    Model model = makemodel(clues_of(first));
    Grid root = *propagated(model);
    Solutions solutions;
    solutions.add(first);
    SatSearch sat(model, root, Deadline::after(60));
    EXPECT_EQ(sat.run(solutions, 100000), SatSearch::Turn::enough);
    ASSERT_EQ(solutions.count(), 2u);
    EXPECT_EQ(rowsof(solutions.at(1)), rowsof(second));
}

// The solver waits wherever its turn ran out: between two windows, or
// after the last. When the search decides meanwhile, the solver is told to
// stop and must wind down without waiting for a turn again.
TEST(Turns, TheSatSolverStopsWhereverItsTurnRanOutOnceTheVerdictIsIn)
{
    Picture first = emptypicture(20, 18);
    first.set(0, 0, true);
    first.set(17, 19, true);
    Model model = makemodel(clues_of(first));
    Grid root = *propagated(model);
    for (long turn : {1L, 5L, 19L, 20L, 21L, 22L}) {
        auto stopped = std::async(std::launch::async, [&] {
            Solutions solutions;
            solutions.add(first);
            SatSearch sat(model, root, Deadline::after(60));
            return sat.run(solutions, turn);
        });
        if (stopped.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << "the solver did not stop after a turn of " << turn;
            std::_Exit(1);  // the waiting thread cannot be joined
        }
        SatSearch::Turn result = stopped.get();
        EXPECT_TRUE(result == SatSearch::Turn::budget || result == SatSearch::Turn::enough) << turn;
    }
}

TEST(Turns, TheSatSolverProvesAFirstSolutionFoundElsewhereTheOnlyOne)
{
    Picture cup = picture({"##..##", ".####.", "..##.."});
    Model model = makemodel(clues_of(cup));
    Grid root = startgrid(model);  // nothing settled, so the solver has it all to do
    Solutions solutions;
    solutions.add(cup);
    SatSearch sat(model, root, Deadline::after(60));
    EXPECT_EQ(sat.run(solutions, 100000), SatSearch::Turn::exact);
    EXPECT_EQ(solutions.count(), 1u);
}

// Running alongside the search, the SAT solver proves that the solution in
// hand is the only one, and a search told to stop with it stops at once
// instead of searching on to the end.
TEST(Together, TheSatSolversProofStopsTheSearch)
{
    Picture cup = picture({"##..##", ".####.", "..##.."});
    Model model = makemodel(clues_of(cup));
    Grid root = startgrid(model);
    Solutions solutions;
    solutions.add(cup);
    SatSearch sat(model, root, Deadline::after(60));
    sat.alongside(solutions);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!sat.ended() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(sat.ended());
    sat.stop();
    EXPECT_EQ(sat.outcome(), SatSearch::Turn::exact);
    Search search(model, Deadline::after(60), solutions);
    search.stopwhen(sat.ended());
    search.start(root);
    search.run(LONG_MAX);
    EXPECT_FALSE(search.complete());
    EXPECT_EQ(search.guesses(), 0);
    EXPECT_EQ(solutions.count(), 1u);
}

// A picture's own cells, or a .non file's goal, are a solution in hand for
// every engine; the verdict and the second solution must not change for it,
// and a goal that does not fit the clues counts for nothing.
TEST(Turns, APictureGivenWithThePuzzleIsOneSolutionAndTheVerdictStands)
{
    const std::optional<long> engines[] = {-1, 0, std::nullopt};
    for (std::optional<long> guesses : engines)
        for (unsigned seed = 0; seed < 80; ++seed) {
            Picture drawn = randompicture(4 + seed % 2, 5, 500 + seed, 35 + seed % 40);
            Puzzle puzzle = clues_of(drawn);
            switch (seed % 3) {
            case 0: puzzle.drawn = drawn; break;
            case 1: puzzle.goal = drawn; break;
            default: puzzle.goal = randompicture(drawn.width, drawn.height, 900 + seed, 50);
            }
            SolveSettings settings;
            settings.seconds = 60;
            settings.guessesbeforesat = guesses;
            Verdict verdict = solvepuzzle(puzzle, settings);
            ASSERT_STREQ(answer_name(verdict.answer), answer_name(bruteforce(puzzle))) << "seed " << seed;
            if (verdict.answer == Answer::multiple) {
                EXPECT_NE(verdict.solutions.at(0), verdict.solutions.at(1)) << "seed " << seed;
                for (const Picture& solution : verdict.solutions)
                    EXPECT_TRUE(satisfies(solution, puzzle)) << "seed " << seed;
            }
        }
}

TEST(Turns, WindowsCoverEveryCellAndStayOnTheBoard)
{
    const std::pair<int, int> sizes[] = {{1, 1}, {7, 3}, {8, 8}, {9, 17}, {21, 19}, {80, 80}, {80, 1}};
    for (auto [width, height] : sizes)
        for (int side : {2, 8, 16, 32, 64}) {
            std::set<std::pair<int, int>> covered;
            for (const Window& window : windowsof(width, height, side)) {
                EXPECT_GE(window.left, 0);
                EXPECT_GE(window.top, 0);
                EXPECT_TRUE(window.left + side <= width || window.left == 0) << width << "x" << height;
                EXPECT_TRUE(window.top + side <= height || window.top == 0) << width << "x" << height;
                for (int r = 0; r < height; ++r)
                    for (int c = 0; c < width; ++c)
                        if (window.holds(r, c))
                            covered.insert({r, c});
            }
            EXPECT_EQ(covered.size(), static_cast<std::size_t>(width * height))
                << width << "x" << height << ", side " << side;
        }
}

}  // namespace
