// The clauses probing gives the SAT solver are consequences of the clues:
// every solution keeps them, whichever of several it is.
#include <gtest/gtest.h>

#include <cstdlib>

#include "fixtures.h"
#include "solver/probe_clauses.h"
#include "solver/propagate.h"

using namespace puzzles;
using namespace foreign;
using namespace solver;

namespace {

bool holds(const std::vector<int>& clause, const Picture& picture)
{
    for (int literal : clause) {
        const int cell = std::abs(literal) - 1;
        if (picture.at(cell / picture.width, cell % picture.width) == (literal > 0))
            return true;
    }
    return false;
}

TEST(ProbeClauses, EverySolutionKeepsThemAndThereAreSome)
{
    std::size_t clauses = 0, units = 0;
    for (unsigned seed = 0; seed < 120; ++seed) {
        const Picture drawn = randompicture(5 + seed % 5, 4 + seed % 6, 700 + seed, 30 + seed % 45);
        const Model model = makemodel(clues_of(drawn));
        Grid root = startgrid(model);
        long linesolves = 0;
        ASSERT_TRUE(propagate(model, root, linesolves)) << "seed " << seed;
        std::vector<int> literals;
        probeclauses(model, root, literals, Deadline::after(60), std::atomic<bool>(false));
        std::vector<int> clause;
        for (int literal : literals) {
            if (literal != 0) {
                clause.push_back(literal);
                continue;
            }
            ASSERT_FALSE(clause.empty()) << "seed " << seed;
            for (int in : clause) {
                const int cell = std::abs(in) - 1;
                ASSERT_FALSE(known(root, cell / model.width, cell % model.width)) << "seed " << seed;
            }
            // The drawn picture is one solution, and for a puzzle with
            // several, any of them.
            EXPECT_TRUE(holds(clause, drawn)) << "seed " << seed;
            ++clauses;
            units += clause.size() == 1;
            clause.clear();
        }
        EXPECT_TRUE(clause.empty()) << "seed " << seed;
    }
    // Not vacuous: the table has implications and cells probing settles.
    EXPECT_GT(clauses, 1000u);
    EXPECT_GT(units, 0u);
}

}  // namespace
