// The hardest puzzles go to a CDCL SAT solver: every line becomes its
// automaton unrolled over the line's cells, limited to the states that the
// cells already known allow. The solver is incremental: it is built once and
// takes turns of a given number of conflicts, keeping what it learned.
#pragma once

#include <memory>
#include <vector>

#include "deadline.h"
#include "grid.h"
#include "solutions.h"

namespace CaDiCaL {
class Solver;
}

class SatSearch {
public:
    // Looks for solutions of the open cells of `root`, a propagated grid.
    SatSearch(const Model& model, const Grid& root, Deadline deadline);
    ~SatSearch();

    enum class Turn {
        exact,     // no solution beyond those in `solutions` exists
        enough,    // there are two solutions
        budget,    // the turn's conflicts are used up
        timedout,  // the deadline passed
    };

    // Looks for solutions beyond those already in `solutions`, found here
    // or elsewhere, for at most `maxconflicts` more conflicts.
    Turn run(Solutions& solutions, long maxconflicts);

    long conflicts() const { return conflicts_; }

private:
    class Clock;
    class Counter;

    bool build();
    void blocknew(const Solutions& solutions);
    bool near(Solutions& solutions, long& budget);
    Turn solveonce(Solutions& solutions, long maxconflicts, const std::vector<int>& assumptions);

    const Model& model_;
    const Grid& root_;
    Deadline deadline_;
    std::unique_ptr<CaDiCaL::Solver> solver_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Counter> counter_;
    bool impossible_ = false;
    std::size_t blocked_ = 0;   // solutions already excluded from the solver
    bool searchednear_ = false;  // the windows round the first solution are done
    int nearside_ = 8;           // where the windows stopped
    std::size_t nearindex_ = 0;
    long conflicts_ = 0;
};
