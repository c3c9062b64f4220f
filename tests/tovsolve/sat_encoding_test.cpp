#include <gtest/gtest.h>

#include <cadical.hpp>

#include <cmath>
#include <random>

#include "solver/sat_encoding.h"

using namespace foreign;
using namespace solver;

namespace {

// A line's clauses, with its cells as variables 1..length, accept exactly
// the fillings whose runs are the clue and that agree with the cells known
// when the line was encoded: every filling is tried against the solver.
// Short lines have every filling tried; long ones, of up to 80 cells and
// past 64 cells, some past 64 states too, have all but eight cells known and every filling
// of those eight tried.
TEST(SatEncoding, AcceptsExactlyTheFillingsThatFitTheClueAndTheKnownCells)
{
    std::mt19937 random(5);
    for (int round = 0; round < 400; ++round) {
        bool longline = round % 4 == 3;
        int length = longline ? 65 + round % 16 : 1 + round % 9;
        std::vector<bool> picture(length);
        // Every other long line alternates, for more than 64 states.
        for (int i = 0; i < length; ++i)
            picture[i] = round % 8 == 7 ? i % 2 == 0 : random() % 2;
        // The clue of a random line, sometimes of another one so that some
        // known cells contradict it.
        Runs runs = runsof(picture);
        if (round % 7 == 0 && !runs.empty())
            runs.back() += 1;
        std::vector<int> tried;  // the cells whose every value is tried
        Mask filled = 0, empty = 0;
        for (int i = 0; i < length; ++i) {
            bool isknown = longline ? i % (length / 8) != 0 || static_cast<int>(tried.size()) == 8 : random() % 3 == 0;
            if (isknown)
                (picture[i] ? filled : empty) |= Mask(1) << i;
            if (!longline || !isknown)
                tried.push_back(i);
        }
        LineClue clue = makelineclue(runs, length);
        if (!clue.fits)
            continue;

        CaDiCaL::Solver solver;
        std::vector<int> cellvar(length);
        for (int i = 0; i < length; ++i)
            cellvar[i] = 1 + i;
        int nextvar = 1 + length;
        std::vector<int> clauses;
        bool encoded = encodeline(clauses, clue, filled, empty, cellvar.data(), nextvar);
        for (int literal : clauses)
            solver.add(literal);
        bool anyfits = false;
        for (unsigned bits = 0; bits < (1u << tried.size()); ++bits) {
            std::vector<bool> cells = picture;
            Mask cellmask = 0;
            for (std::size_t k = 0; k < tried.size(); ++k)
                cells[tried[k]] = bits >> k & 1;
            for (int i = 0; i < length; ++i)
                if (cells[i])
                    cellmask |= Mask(1) << i;
            bool agrees = !(cellmask & empty) && !(filled & ~cellmask);
            bool fits = agrees && runsof(cells) == runs;
            anyfits = anyfits || fits;
            if (!encoded)
                continue;
            for (int i = 0; i < length; ++i)
                solver.assume(cells[i] ? cellvar[i] : -cellvar[i]);
            ASSERT_EQ(solver.solve() == 10, fits) << "round " << round << " filling " << bits;
        }
        ASSERT_EQ(encoded, anyfits) << "round " << round;
    }
}

// A line's filled shares are the counts of every filling tried: each cell's
// share of the fillings that fit the clue and the known cells and fill it,
// every filling weighing 1 or, with odds, the product of the odds of the
// cells it fills. Some clues are of another line, so that some known cells
// contradict them, and then there is no share at all.
TEST(SatEncoding, FilledSharesCountTheArrangementsThatFillEachCell)
{
    std::mt19937 random(11);
    for (int round = 0; round < 600; ++round) {
        const int length = 1 + round % 12;
        std::vector<bool> picture(length);
        for (int i = 0; i < length; ++i)
            picture[i] = random() % 2;
        Runs runs = runsof(picture);
        if (round % 5 == 0 && !runs.empty())
            runs.back() += 1;
        Mask filled = 0, empty = 0;
        for (int i = 0; i < length; ++i)
            if (random() % 3 == 0)
                (picture[i] ? filled : empty) |= Mask(1) << i;
        LineClue clue = makelineclue(runs, length);
        if (!clue.fits)
            continue;
        const bool weighed = round % 2 == 1;
        std::vector<double> odds(length, 1.0);
        if (weighed)
            for (int i = 0; i < length; ++i)
                odds[i] = std::pow(10.0, static_cast<int>(random() % 13) - 6);
        std::vector<double> fills(length, 0);
        double fitting = 0;
        for (unsigned bits = 0; bits < (1u << length); ++bits) {
            std::vector<bool> cells(length);
            Mask cellmask = 0;
            for (int i = 0; i < length; ++i)
                if ((cells[i] = bits >> i & 1))
                    cellmask |= Mask(1) << i;
            if ((cellmask & empty) || (filled & ~cellmask) || runsof(cells) != runs)
                continue;
            double weight = 1;
            for (int i = 0; i < length; ++i)
                if (cells[i])
                    weight *= odds[i];
            fitting += weight;
            for (int i = 0; i < length; ++i)
                if (cells[i])
                    fills[i] += weight;
        }
        const std::vector<double> shares = filledshares(clue, filled, empty, weighed ? odds.data() : nullptr);
        if (fitting == 0) {
            EXPECT_TRUE(shares.empty()) << "round " << round;
            continue;
        }
        ASSERT_EQ(shares.size(), static_cast<std::size_t>(length)) << "round " << round;
        for (int i = 0; i < length; ++i)
            EXPECT_NEAR(shares[i], fills[i] / fitting, 1e-9) << "round " << round << " cell " << i;
    }
}

// On lines too long to try every filling, past 64 and 128 cells and
// states: a share is 1 exactly where line logic fills the cell and 0
// exactly where it leaves it empty, there are shares exactly when the line
// has a solution, and lines of known counts have those.
TEST(SatEncoding, FilledSharesOfLongLinesAgreeWithLineLogic)
{
    std::mt19937 random(12);
    for (int round = 0; round < 120; ++round) {
        const int length = 65 + (round * 37) % 136;
        std::vector<bool> picture(length);
        for (int i = 0; i < length; ++i)
            picture[i] = round % 6 == 5 ? i % 2 == 0 : random() % 3 != 0;
        Runs runs = runsof(picture);
        if (round % 7 == 0 && !runs.empty())
            runs.front() += 1;
        Mask filled = 0, empty = 0;
        for (int i = 0; i < length; ++i)
            if (random() % 4 == 0)
                (picture[i] ? filled : empty) |= Mask(1) << i;
        LineClue clue = makelineclue(runs, length);
        if (!clue.fits)
            continue;
        Mask solvedfilled = filled, solvedempty = empty;
        const bool solves = solveline(clue, solvedfilled, solvedempty);
        const std::vector<double> shares = filledshares(clue, filled, empty);
        ASSERT_EQ(!shares.empty(), solves) << "round " << round;
        for (std::size_t i = 0; i < shares.size(); ++i) {
            EXPECT_EQ(shares[i] > 1 - 1e-9, hasbit(solvedfilled, static_cast<int>(i))) << "round " << round;
            EXPECT_EQ(shares[i] < 1e-9, hasbit(solvedempty, static_cast<int>(i))) << "round " << round;
        }
    }
    struct Case {
        Runs runs;
        int length;
        int cell;
        double share;
    };
    for (const Case& c : std::vector<Case>{
             {{1}, 200, 0, 1.0 / 200},
             {{1}, 200, 137, 1.0 / 200},
             {{}, 150, 70, 0},
             {{2}, 5, 0, 1.0 / 4},
             {{2}, 5, 2, 2.0 / 4},
             {{1, 1}, 100, 0, 98.0 / 4851},
             {{1, 1}, 100, 50, 97.0 / 4851},
         }) {
        const std::vector<double> shares = filledshares(makelineclue(c.runs, c.length), 0, 0);
        ASSERT_EQ(shares.size(), static_cast<std::size_t>(c.length));
        EXPECT_NEAR(shares[c.cell], c.share, 1e-12) << c.length << " cells, cell " << c.cell;
    }
}

}  // namespace
