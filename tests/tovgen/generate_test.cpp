/*
 * Checks the making of puzzles from a request to the finished picture, and the numbering of output
 * names. Most tests fill in a Request with size, level, seed and time budget, pass it to
 * makepuzzle and examine the picture that comes back. Where the level matters, the clues are taken
 * from that picture and solved afresh, so the solver and not the generator has the last word. A
 * fixed seed makes each run repeatable, and a picture is checked for being there before it is
 * examined in the tests that look at its cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tovgen/generate.h"
#include "tovgen/output.h"

using namespace solver;
using namespace foreign;
using namespace puzzles;
using namespace tovgen;

namespace {

// Neighbouring cells, side by side or one above the other, that differ.
double edgeshare(const Picture& picture)
{
    // Returns the share of neighbouring pairs that differ: for "##" above ".." there are 4 pairs,
    // the 2 upright ones differ, and the result is 0.5.
    int differ = 0, pairs = 0;
    for (int r = 0; r < picture.height; ++r)
        for (int c = 0; c < picture.width; ++c) {
            // Looking only right and down counts each pair once and keeps the last column and row
            // from reading past the edge.
            if (c + 1 < picture.width) {
                ++pairs;
                differ += picture.at(r, c) != picture.at(r, c + 1);
            }
            if (r + 1 < picture.height) {
                ++pairs;
                differ += picture.at(r, c) != picture.at(r + 1, c);
            }
        }
    // The cast comes before the division, as two ints would give 0 for any share below 1. The
    // board needs at least two cells, or there are no pairs to divide by.
    return double(differ) / pairs;
}

}  // namespace

TEST(Making, EachLevelIsTheSolversOwn)
{
    struct Case {
        int width, height;
        Level level;
    };
    const Case cases[] = {
        {10, 10, Level::easy}, {25, 25, Level::easy}, {10, 10, Level::medium},
        {20, 15, Level::medium}, {25, 25, Level::hard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + levelname(c.level));
        Request request;
        request.look.width = c.width;
        request.look.height = c.height;
        request.level = c.level;
        request.seed = 1;
        // The budget is in seconds, and this one is far beyond what a test takes, so a slow
        // machine or build does not change the outcome.
        request.budget = 1e6;
        Made made = makepuzzle(request);
        ASSERT_TRUE(made.picture);
        EXPECT_EQ(made.picture->width, c.width);
        EXPECT_EQ(made.picture->height, c.height);
        // Solved from the clues alone with default settings, without anything the generator knew.
        Verdict verdict = solvepuzzle(clues_of(*made.picture), SolveSettings{});
        EXPECT_EQ(verdict.answer, Answer::unique);
        EXPECT_EQ(levelof(verdict.method), c.level);
        // Being unique is not enough: the one solution has to be the picture that was handed out.
        EXPECT_EQ(verdict.solutions.front(), *made.picture);
    }
}

TEST(Making, EveryPuzzleIsAPictureNotASpeck)
{
    // Smoothing empties most of a small board's cells, and mending may
    // empty more: whatever is written fills a fifth of its cells and holds a
    // filled cell in half of its rows and half of its columns.
    // Hard puzzles are seldom found below 20 x 15, and each search for one
    // costs seconds; 10 x 10 seed 3 is one that is found.
    struct Case {
        int width, height;
        std::vector<Level> levels;
        // Both ends are included, so 3, 3 runs seed 3 alone.
        std::uint64_t first, last;  // seeds
    };
    const std::vector<Level> easier = {Level::easy, Level::medium};
    const std::vector<Level> all = {Level::easy, Level::medium, Level::hard};
    const Case cases[] = {
        {5, 5, easier, 1, 8},     {8, 6, easier, 1, 8},   {6, 8, easier, 1, 8}, {10, 10, easier, 1, 4},
        {10, 10, {Level::hard}, 3, 3}, {20, 15, all, 1, 3}, {40, 30, all, 1, 2}, {80, 80, easier, 1, 1},
    };
    for (const Case& size : cases)
        for (Level level : size.levels)
            for (std::uint64_t seed = size.first; seed <= size.last; ++seed) {
                SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " " + levelname(level) +
                             " seed " + std::to_string(seed));
                Request request;
                request.look.width = size.width;
                request.look.height = size.height;
                request.level = level;
                request.seed = seed;
                request.budget = 1e6;
                Made made = makepuzzle(request);
                if (!made.picture)
                    continue;  // said so, with no puzzle written
                const Picture& picture = *made.picture;
                int filled = 0, rows = 0, cols = 0;
                for (int r = 0; r < picture.height; ++r) {
                    int inrow = 0;
                    for (int c = 0; c < picture.width; ++c)
                        inrow += picture.at(r, c);
                    filled += inrow;
                    // The comparison adds 1 for a row with any filled cell, however many it holds.
                    rows += inrow > 0;
                }
                for (int c = 0; c < picture.width; ++c) {
                    int incol = 0;
                    for (int r = 0; r < picture.height; ++r)
                        incol += picture.at(r, c);
                    cols += incol > 0;
                }
                // Multiplying instead of dividing keeps the limits exact in whole numbers: a 5 x 5
                // board needs 5 filled cells (5 x 5 >= 25), and 3 rows and 3 columns in use, as 2
                // x 2 falls short of 5.
                EXPECT_GE(5 * filled, picture.width * picture.height);
                EXPECT_GE(2 * rows, picture.height);
                EXPECT_GE(2 * cols, picture.width);
            }
}

TEST(Making, LargeBoardsAndHardPuzzlesComeFromAFewPictures)
{
    // Drawn with the level's own density, a picture of 80 x 80 is mostly
    // easy or medium after a few mends, and a hard 25 x 25 puzzle is steered
    // to from the first picture or two, still shapes after the changes.
    struct Case {
        int width, height;
        Level level;
        std::uint64_t seed;
    };
    const Case cases[] = {
        {80, 80, Level::easy, 1}, {80, 80, Level::easy, 2}, {80, 80, Level::medium, 1},
        {25, 25, Level::hard, 1}, {25, 25, Level::hard, 2}, {25, 25, Level::hard, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + levelname(c.level) + " seed " +
                     std::to_string(c.seed));
        Request request;
        request.look.width = c.width;
        request.look.height = c.height;
        request.level = c.level;
        request.seed = c.seed;
        // Ten minutes, a real limit here, since the test is about reaching the level quickly.
        request.budget = 600;
        Made made = makepuzzle(request);
        ASSERT_TRUE(made.picture);
        // Counts the pictures drawn for this puzzle, the successful one included.
        EXPECT_LE(made.pictures, 8);
        // The same limit that freshly drawn pictures meet in PicturesAreShapesNotNoise, so the
        // changes made on the way to a level must not break the shapes up.
        EXPECT_LT(edgeshare(*made.picture), 0.25);
        Verdict verdict = solvepuzzle(clues_of(*made.picture), SolveSettings{});
        EXPECT_EQ(verdict.answer, Answer::unique);
        EXPECT_EQ(levelof(verdict.method), c.level);
    }
}

// One request is used three times with the same seed, so that the density is all that differs. The
// level is never set, and the match with the easy density relies on easy being the default.
TEST(Making, AGivenDensityIsDrawnInsteadOfTheLevels)
{
    Request request;
    request.look.width = 30;
    request.look.height = 30;
    request.seed = 3;
    request.budget = 1e6;
    Made own = makepuzzle(request);
    request.densitygiven = true;
    // Giving the density that the level would have used must change nothing, so the picture has to
    // be identical cell for cell.
    request.look.density = leveldensity(Level::easy, 30, 30);
    Made same = makepuzzle(request);
    request.look.density = 800000;
    Made dense = makepuzzle(request);
    ASSERT_TRUE(own.picture && same.picture && dense.picture);
    EXPECT_EQ(*same.picture, *own.picture);
    // Counts the filled cells, as cells holds one true or false for each.
    auto filled = [](const Picture& picture) { return std::count(picture.cells.begin(), picture.cells.end(), true); };
    EXPECT_GT(filled(*dense.picture), filled(*own.picture));
}

TEST(Making, PicturesAreShapesNotNoise)
{
    // In noise about half of all neighbouring cells differ; in shapes only
    // those along their edges.
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        Random random(seed);
        // Tests the drawing by itself, with the default look and no solver or mending involved.
        Picture picture = drawpicture(Look{}, random);
        EXPECT_LT(edgeshare(picture), 0.25) << seed;
    }
}

TEST(Making, ASymmetricPuzzleIsMirrored)
{
    for (Level level : {Level::easy, Level::medium}) {
        Request request;
        // An odd width has a middle column: column c is mirrored in 14 - c, so 0 pairs with 14 and
        // 7 with itself.
        request.look.width = 15;
        request.look.symmetric = true;
        request.level = level;
        request.seed = 7;
        request.budget = 1e6;
        Made made = makepuzzle(request);
        ASSERT_TRUE(made.picture) << levelname(level);
        for (int r = 0; r < made.picture->height; ++r)
            for (int c = 0; c < made.picture->width; ++c)
                EXPECT_EQ(made.picture->at(r, c), made.picture->at(r, 14 - c)) << levelname(level);
    }
}

TEST(Making, TheSameSeedMakesTheSamePicture)
{
    Request request;
    request.level = Level::medium;
    request.seed = 42;
    request.budget = 1e6;
    Made first = makepuzzle(request);
    // The request goes in unchanged, so whatever chance is used in the making must come from its
    // seed and not from state left by the first call.
    Made again = makepuzzle(request);
    ASSERT_TRUE(first.picture && again.picture);
    EXPECT_EQ(*first.picture, *again.picture);
    request.seed = 43;
    // A neighbouring seed has to lead elsewhere, or the seed might be ignored and the check above
    // would still hold.
    EXPECT_NE(*makepuzzle(request).picture, *first.picture);
}

TEST(Numbering, TheNumberGoesBeforeTheExtension)
{
    struct Case {
        std::string output;
        int number, count;
        std::string expected;
    };
    // The number has at least three digits and more when the count needs them, so 12 of 9999 is
    // 0012 and the names sort in order. Only a dot in the last part of the path starts an
    // extension: the one in set.v2 does not count, and a.b.non is split at its last dot.
    const Case cases[] = {
        {"p.dat", 1, 3, "p-001.dat"},
        {"p.dat", 12, 9999, "p-0012.dat"},
        {"out/set.v2/p", 7, 10, "out/set.v2/p-007"},
        {"a.b.non", 3, 3, "a.b-003.non"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numberedname(c.output, c.number, c.count), c.expected);
}
