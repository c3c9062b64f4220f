/*
 * Checks the answers and solutions solvepuzzle returns, on hand-made clues, seeded random pictures
 * and boards up to the largest side. Clues come either from a picture through clues_of, so that at
 * least one solution exists, or straight from clues(), which can also state clues no picture has.
 * A test turns an Engine into SolveSettings with engine(), solves, compares the answer and, where
 * solutions are expected, holds them against the puzzle with satisfies. The smaller boards go
 * through each entry of ENGINES, so the ways of solving have to agree; the larger ones use a
 * single setting.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "fixtures.h"
#include "tovsolve/report.h"
#include "solver/solve.h"

using namespace foreign;
using namespace puzzles;
using namespace solver;

namespace {

// One way of running the solver, with the name that failure messages print.
struct Engine {
    const char* name;
    // Without a value no guess count is fixed; "turns" and "together" both leave it so, and only
    // `together` tells them apart.
    std::optional<long> guessesbeforesat;
    bool together = false;
};

// The search alone, the SAT solver straight after probing, the search for
// 200 guesses and then the SAT solver, the two taking turns, and the two at
// once.
const Engine ENGINES[] = {{"search", -1}, {"SAT", 0}, {"200 then SAT", 200}, {"turns", std::nullopt},
                          {"together", std::nullopt, true}};

SolveSettings engine(const Engine& chosen)
{
    SolveSettings settings;
    // The time limit of one solve. Running into it gives undecided, which fails the tests that
    // expect a verdict.
    settings.seconds = 60;
    settings.guessesbeforesat = chosen.guessesbeforesat;
    settings.together = chosen.together;
    return settings;
}

// For tests that choose only the guess count; `together` stays false.
SolveSettings engine(long guessesbeforesat) { return engine(Engine{"", guessesbeforesat}); }

struct PuzzleCase {
    const char* what;
    Puzzle puzzle;
    Answer answer;
};

// Takes the clues as given, without checking them against the size or each other, so a case can
// put a run of 4 in a row of 3 cells, or rows totalling 2 filled cells against columns totalling
// 3.
Puzzle clues(int width, int height, std::vector<Runs> rows, std::vector<Runs> cols)
{
    Puzzle puzzle;
    puzzle.width = width;
    puzzle.height = height;
    puzzle.rows = std::move(rows);
    puzzle.cols = std::move(cols);
    return puzzle;
}

// On an odd side the even lines use their whole length: 20 runs and 19 gaps fill 39 cells, so
// nothing can shift. On an even side each line has one cell to spare, 20 + 19 = 39 of 40, which
// leaves room for the inverted board.
Puzzle alternating(int side)
{
    Picture board = emptypicture(side, side);
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c)
            board.set(r, c, (r + c) % 2 == 0);
    return clues_of(board);
}

// Row r is one run of r + 1 and column c one run of side - c. The full bottom row fills the foot
// of each column, which fixes that column's run, so the picture is unique at any side.
Puzzle triangle(int side)
{
    Picture board = emptypicture(side, side);
    for (int r = 0; r < side; ++r)
        for (int c = 0; c <= r; ++c)
            board.set(r, c, true);
    return clues_of(board);
}

// A board without cells has the empty picture as its one solution, unless a clue asks for a run.
std::vector<PuzzleCase> cases()
{
    return {
        {"a cup", clues_of(picture({"##..##", ".####.", "..##.."})), Answer::unique},
        {"a diagonal pair", clues_of(picture({"#.", ".#"})), Answer::multiple},
        {"rows and columns that disagree", clues(2, 2, {{1}, {1}}, {{2}, {1}}), Answer::none},
        {"a run longer than its line", clues(3, 1, {{4}}, {{1}, {1}, {1}}), Answer::none},
        {"a run longer than the board allows", clues(80, 1, {{99}}, std::vector<Runs>(80, {1})), Answer::none},
        {"all empty", clues_of(picture({"....", "....", "...."})), Answer::unique},
        {"all full", clues_of(picture({"###", "###"})), Answer::unique},
        {"no cells at all", clues(0, 0, {}, {}), Answer::unique},
        {"no columns", clues(0, 2, {{}, {}}, {}), Answer::unique},
        {"no columns but a run", clues(0, 1, {{1}}, {}), Answer::none},
        {"a checkerboard of 39 x 39 (20 runs in full lines)", alternating(39), Answer::unique},
        // Its complement has the same clues.
        {"a checkerboard of 40 x 40", alternating(40), Answer::multiple},
        {"a triangle of 80 x 80", triangle(80), Answer::unique},
        {"an empty 80 x 80", clues_of(emptypicture(80, 80)), Answer::unique},
        // Rows 1 1 and columns 1 1 on 4 x 4 hold many placements.
        {"a ring of four diagonal choices", clues_of(picture({"#..#", ".##.", ".##.", "#..#"})), Answer::multiple},
        // Needs guessing: two interlocked diagonal pairs.
        {"a picture line logic cannot finish",
         clues_of(picture({"#.#..", ".#.#.", "#.#..", "....#", "..#.#"})), Answer::multiple},
    };
}

TEST(Solve, KnownAnswers)
{
    for (const Engine& each : ENGINES)
        for (const PuzzleCase& c : cases()) {
            Verdict verdict = solvepuzzle(c.puzzle, engine(each));
            // Compared by name so that a failure prints words.
            EXPECT_STREQ(answer_name(verdict.answer), answer_name(c.answer)) << c.what << ", engine " << each.name;
            for (const Picture& solution : verdict.solutions)
                EXPECT_TRUE(satisfies(solution, c.puzzle)) << c.what;
            if (verdict.answer == Answer::multiple) {
                // Two equal pictures would not show that there are several; at() throws, and so
                // fails the test, if fewer than two came back.
                EXPECT_NE(verdict.solutions.at(0), verdict.solutions.at(1)) << c.what;
            }
        }
}

TEST(Solve, AgreesWithABruteForceCount)
{
    for (const Engine& each : ENGINES)
        for (unsigned seed = 0; seed < 150; ++seed) {
            // Seeds 0 to 3 give 4 x 4, 5 x 4, 4 x 5 and 5 x 5, and the sizes then repeat.
            int width = 4 + seed % 2;
            int height = 4 + seed / 2 % 2;
            // Every seventh seed has row 0's first run, if any, changed: 1 becomes 2, 2 becomes 1,
            // 3 becomes 2, so it never keeps its value. Rows and columns then total different
            // numbers of filled cells, and no picture fits.
            Puzzle puzzle = clues_of(randompicture(width, height, seed, 35 + seed % 40));
            if (seed % 7 == 0 && !puzzle.rows[0].empty())
                puzzle.rows[0][0] = 1 + puzzle.rows[0][0] % 2;  // clues of no picture, often
            int count = bruteforcecount(puzzle);
            Answer expected = count == 0 ? Answer::none : count == 1 ? Answer::unique : Answer::multiple;
            Verdict verdict = solvepuzzle(puzzle, engine(each));
            ASSERT_STREQ(answer_name(verdict.answer), answer_name(expected)) << "seed " << seed << ", engine " << each.name;
        }
}

TEST(Solve, SolutionsOfRandomPicturesHaveTheirClues)
{
    for (const Engine& each : ENGINES)
        for (unsigned seed = 0; seed < 12; ++seed) {
            Picture drawn = randompicture(15 + seed, 12 + seed % 5, 100 + seed, 55);
            Puzzle puzzle = clues_of(drawn);
            Verdict verdict = solvepuzzle(puzzle, engine(each));
            // The drawn picture fits its own clues, so none would be wrong whatever the seed.
            ASSERT_NE(verdict.answer, Answer::none);
            ASSERT_NE(verdict.answer, Answer::undecided);
            for (const Picture& solution : verdict.solutions)
                EXPECT_TRUE(satisfies(solution, puzzle)) << "seed " << seed;
            // A unique solution has to be the drawn picture itself. With several, the drawn one
            // need not be among those returned, so only their clues are checked.
            if (verdict.answer == Answer::unique) {
                EXPECT_EQ(rowsof(verdict.solutions.at(0)), rowsof(drawn)) << "seed " << seed;
            }
        }
}

TEST(Solve, ALargeRandomPictureWithinTheLimits)
{
    Picture drawn = randompicture(80, 80, 3, 80);
    Puzzle puzzle = clues_of(drawn);
    // Guards the test's premise: the drawn board has to be within the limits before its verdict
    // means anything here.
    ASSERT_FALSE(limit_problem(puzzle).has_value());
    Verdict verdict = solvepuzzle(puzzle, engine(200));
    ASSERT_TRUE(verdict.answer == Answer::unique || verdict.answer == Answer::multiple);
    for (const Picture& solution : verdict.solutions)
        EXPECT_TRUE(satisfies(solution, puzzle));
}

// The grid holds its lines in one, two or four 64-bit words, as the longer
// side needs: boards at each edge of those kinds and past it, lines with as
// many runs as their cells allow, and a 64-cell line whose clue needs all
// its cells (more states than cells).
TEST(Solve, BoardsUpToTheLargestSide)
{
    Picture fullrow = emptypicture(64, 3);
    for (int c = 0; c < 64; ++c)
        fullrow.set(1, c, true);
    // Hides the function cases() inside this test.
    const PuzzleCase cases[] = {
        {"a full row of 64 cells", clues_of(fullrow), Answer::unique},
        {"a triangle of 64 x 64", triangle(64), Answer::unique},
        {"a triangle of 65 x 65", triangle(65), Answer::unique},
        {"a triangle of 128 x 128", triangle(128), Answer::unique},
        {"a triangle of 129 x 129", triangle(129), Answer::unique},
        {"a triangle of 200 x 200", triangle(200), Answer::unique},
        {"a checkerboard of 199 x 199 (100 runs in full lines)", alternating(199), Answer::unique},
        {"a checkerboard of 200 x 200", alternating(200), Answer::multiple},
        {"a board of 200 x 7 that line logic cannot finish",
         clues_of(randompicture(200, 7, 4, 50)), Answer::multiple},
        {"a run longer than a line of 200", clues(200, 1, {{201}}, std::vector<Runs>(200, {1})), Answer::none},
    };
    for (const PuzzleCase& c : cases) {
        Verdict verdict = solvepuzzle(c.puzzle, engine(Engine{"turns", std::nullopt}));
        EXPECT_STREQ(answer_name(verdict.answer), answer_name(c.answer)) << c.what;
        for (const Picture& solution : verdict.solutions)
            EXPECT_TRUE(satisfies(solution, c.puzzle)) << c.what;
        if (verdict.answer == Answer::multiple) {
            EXPECT_NE(verdict.solutions.at(0), verdict.solutions.at(1)) << c.what;
        }
    }
}

// As a puzzle site's largest puzzles are: every cell a coin's toss weighted
// to fill three in five.
TEST(Solve, ARandomPictureOf200By200IsDecided)
{
    Picture drawn = randompicture(200, 200, 9, 60);
    Puzzle puzzle = clues_of(drawn);
    Verdict verdict = solvepuzzle(puzzle, engine(Engine{"turns", std::nullopt}));
    ASSERT_TRUE(verdict.answer == Answer::unique || verdict.answer == Answer::multiple)
        << answer_name(verdict.answer);
    for (const Picture& solution : verdict.solutions)
        EXPECT_TRUE(satisfies(solution, puzzle));
}

// A side over the grid's is refused before any line is held in its masks.
TEST(Solve, ABoardLargerThanTheGridIsRefused)
{
    // Too wide, too high, and both, so that each side's check is exercised separately.
    for (auto [width, height] : {std::pair{201, 10}, std::pair{10, 201}, std::pair{300, 300}}) {
        Picture drawn = emptypicture(width, height);
        for (int col = 0; col < width; col += 2)
            drawn.set(0, col, true);
        EXPECT_THROW(solvepuzzle(clues_of(drawn), engine(-1)), std::length_error) << width << " x " << height;
    }
}

TEST(Solve, AVeryShortLimitLeavesAHardPuzzleUndecided)
{
    Puzzle puzzle = clues_of(randompicture(30, 30, 5, 50));
    SolveSettings settings = engine(-1);
    // A nanosecond in place of the 60 seconds engine() sets.
    settings.seconds = 1e-9;
    Verdict verdict = solvepuzzle(puzzle, settings);
    EXPECT_STREQ(answer_name(verdict.answer), answer_name(Answer::undecided));
    // An undecided verdict carries no picture, not even a partly solved one.
    EXPECT_TRUE(verdict.solutions.empty());
}

}  // namespace
