#include <gtest/gtest.h>

#include <cadical.hpp>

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

}  // namespace
