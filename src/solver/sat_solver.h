// The pieces SatSearch connects to its CaDiCaL solver, shared by the files
// that build its problem, take its turns and search near a first solution.
#pragma once

#include <cadical.hpp>

#include <algorithm>

#include "solver/sat.h"

// The variable of a cell: cells are numbered row by row from 1, and every
// other variable comes after them.
inline int cellvar(const Model& model, int row, int col) { return 1 + row * model.width + col; }

// The solver asks whether to stop every so often, but some of its steps
// (collecting garbage, simplifying) run long between two asks. So it stops
// once the next ask, if it came as late as the longest wait so far, would
// come after the deadline. An ask is also where it waits for its next turn,
// and a solution the search found meanwhile ends the run, so that the
// windows round it are searched next.
class SatSearch::Clock : public CaDiCaL::Terminator {
public:
    Clock(SatSearch& owner, Deadline deadline) : owner_(owner), deadline_(deadline) {}
    // The time since the last ask was spent elsewhere.
    void resume() { last_ = Deadline::Clock::now(); }
    bool terminate() override
    {
        if (!owner_.keepgoing() || owner_.solutions_->count() != owner_.seen_)
            return true;
        const auto now = Deadline::Clock::now();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
        return now >= deadline_.sooner(longest_).at;
    }

private:
    SatSearch& owner_;
    Deadline deadline_;
    Deadline::Clock::time_point last_;
    Deadline::Clock::duration longest_{};
};

class SatSearch::Counter : public CaDiCaL::Learner {
public:
    explicit Counter(long& count) : count_(count) {}
    bool learning(int) override
    {
        ++count_;
        return false;  // the count is enough; the clause itself is not needed
    }
    void learn(int) override {}

private:
    long& count_;
};
