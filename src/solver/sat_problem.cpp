// The SAT problem: every line's clauses and the known cells, the solutions
// known blocked, and one run of the solver.
#include <cadical.hpp>

#include <climits>

#include "solver/sat.h"
#include "solver/sat_encoding.h"
#include "solver/sat_solver.h"

namespace {

// Excludes one picture: some open cell must differ from it.
void block(CaDiCaL::Solver& solver, const Model& model, const Grid& grid, const Picture& picture)
{
    for (int r = 0; r < model.height; ++r)
        for (int c = 0; c < model.width; ++c)
            if (!known(grid, r, c)) {
                int x = cellvar(model, r, c);
                solver.add(picture.at(r, c) ? -x : x);
            }
    solver.add(0);
}

enum class Built { problem, impossible, timedout };

// Adds every line's clauses and the known cells. Tearing the solver down
// again takes about as long as building it did, so building stops once the
// time left would not cover that, or once the verdict is in elsewhere.
//
// The clauses are gathered first so that the solver can be told how many
// variables there are before it gets any. Meeting them clause by clause, it
// doubles its tables each time they run out, which on the largest boards
// left a fifth of them unused and held both copies while growing.
Built encode(CaDiCaL::Solver& solver, const Model& model, const Grid& grid, Deadline deadline,
             const std::atomic<bool>& cancelled)
{
    const auto started = Deadline::Clock::now();
    auto outoftime = [&] { return cancelled || deadline.sooner(Deadline::Clock::now() - started).passed(); };
    int nextvar = 1 + model.width * model.height;
    std::vector<int> clauses;
    int cells[GRIDSIDE];
    for (int r = 0; r < model.height; ++r) {
        if (outoftime())
            return Built::timedout;
        for (int c = 0; c < model.width; ++c)
            cells[c] = cellvar(model, r, c);
        if (!encodeline(clauses, model.rows[r], grid.rowfilled[r], grid.rowempty[r], cells, nextvar))
            return Built::impossible;
    }
    for (int c = 0; c < model.width; ++c) {
        if (outoftime())
            return Built::timedout;
        for (int r = 0; r < model.height; ++r)
            cells[r] = cellvar(model, r, c);
        if (!encodeline(clauses, model.cols[c], grid.colfilled[c], grid.colempty[c], cells, nextvar))
            return Built::impossible;
    }
    solver.reserve(nextvar - 1);
    for (int literal : clauses)
        solver.add(literal);
    for (int r = 0; r < model.height; ++r)
        for (int c = 0; c < model.width; ++c)
            if (known(grid, r, c)) {
                solver.add(hasbit(grid.rowfilled[r], c) ? cellvar(model, r, c) : -cellvar(model, r, c));
                solver.add(0);
            }
    return Built::problem;
}

}  // namespace

SatSearch::Turn SatSearch::build()
{
    solver_ = std::make_unique<CaDiCaL::Solver>();
    // Tuned for satisfiable problems: most puzzles that get this far have
    // solutions, often many, and finding one or two is the work.
    solver_->configure("sat");
    // It would otherwise write notes of its own to the standard output.
    solver_->set("quiet", 1);
    // It asks its terminator only every few decisions, and its first quick
    // tries at a trivial solution stretch that a hundredfold: a verdict
    // found meanwhile by the search would wait a thousand decisions, tens of
    // milliseconds, on an easy puzzle. Asking at every other decision costs
    // nothing measurable.
    solver_->set("terminateint", 1);
    const auto started = Deadline::Clock::now();
    switch (encode(*solver_, model_, root_, deadline_, cancelled_)) {
    case Built::impossible: return Turn::exact;
    case Built::timedout: return Turn::timedout;
    case Built::problem: break;
    }
    // The solver stops early enough to be torn down within the limit.
    clock_ = std::make_unique<Clock>(*this, deadline_.sooner(Deadline::Clock::now() - started));
    solver_->connect_terminator(clock_.get());
    counter_ = std::make_unique<Counter>(conflicts_);
    solver_->connect_learner(counter_.get());
    return Turn::budget;
}

void SatSearch::blocknew()
{
    const Solutions& solutions = *solutions_;
    for (; blocked_ < solutions.count(); ++blocked_) {
        const Picture picture = solutions.at(blocked_);
        block(*solver_, model_, root_, picture);
        // Another solution is most often near the one known.
        for (int r = 0; r < model_.height; ++r)
            for (int c = 0; c < model_.width; ++c)
                solver_->phase(picture.at(r, c) ? cellvar(model_, r, c) : -cellvar(model_, r, c));
    }
}

SatSearch::Turn SatSearch::solveonce(long maxconflicts, const std::vector<int>& assumptions)
{
    blocknew();
    seen_ = solutions_->count();
    for (int literal : assumptions)
        solver_->assume(literal);
    if (maxconflicts < INT_MAX)
        solver_->limit("conflicts", static_cast<int>(maxconflicts));
    clock_->resume();
    switch (solver_->solve()) {
    case 10: break;
    case 20: return Turn::exact;
    default: return Turn::budget;
    }
    Picture picture = emptypicture(model_.width, model_.height);
    for (int r = 0; r < model_.height; ++r)
        for (int c = 0; c < model_.width; ++c)
            picture.set(r, c, known(root_, r, c) ? hasbit(root_.rowfilled[r], c) : solver_->val(cellvar(model_, r, c)) > 0);
    solutions_->add(picture);
    blocknew();
    return solutions_->enough() ? Turn::enough : Turn::budget;
}
