#include <gtest/gtest.h>

#include <cadical.hpp>

#include <random>

#include "sat_encoding.h"

namespace {

// A line's clauses, with its cells as variables 1..length, accept exactly
// the fillings whose runs are the clue and that agree with the cells known
// when the line was encoded: every filling is tried against the solver.
TEST(SatEncoding, AcceptsExactlyTheFillingsThatFitTheClueAndTheKnownCells)
{
    std::mt19937 random(5);
    for (int round = 0; round < 300; ++round) {
        int length = 1 + round % 9;
        std::vector<bool> picture(length);
        for (int i = 0; i < length; ++i)
            picture[i] = random() % 2;
        // The clue of a random line, sometimes of another one so that some
        // known cells contradict it.
        Runs runs = runsof(picture);
        if (round % 7 == 0 && !runs.empty())
            runs.back() += 1;
        Mask filled = 0, empty = 0;
        for (int i = 0; i < length; ++i)
            if (random() % 3 == 0)
                (picture[i] ? filled : empty) |= Mask(1) << i;
        LineClue clue = makelineclue(runs, length);
        if (!clue.fits)
            continue;

        CaDiCaL::Solver solver;
        std::vector<int> cellvar(length);
        for (int i = 0; i < length; ++i)
            cellvar[i] = 1 + i;
        int nextvar = 1 + length;
        bool encoded = encodeline(solver, clue, filled, empty, cellvar.data(), nextvar);
        bool anyfits = false;
        for (unsigned bits = 0; bits < (1u << length); ++bits) {
            std::vector<bool> cells(length);
            for (int i = 0; i < length; ++i)
                cells[i] = bits >> i & 1;
            bool agrees = !(Mask(bits) & empty) && !(filled & ~Mask(bits));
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

}  // namespace
