#include "sat.h"

#include <cadical.hpp>

#include <algorithm>

#include "sat_encoding.h"

namespace {

// The solver asks whether to stop every so often, but some of its steps
// (collecting garbage, simplifying) run long between two asks. So it stops
// once the next ask, if it came as late as the longest wait so far, would
// come after the deadline.
class DeadlineTerminator : public CaDiCaL::Terminator {
public:
    explicit DeadlineTerminator(Deadline deadline) : deadline_(deadline), last_(Deadline::Clock::now()) {}
    bool terminate() override
    {
        const auto now = Deadline::Clock::now();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
        return now >= deadline_.sooner(longest_).at;
    }

private:
    Deadline deadline_;
    Deadline::Clock::time_point last_;
    Deadline::Clock::duration longest_{};
};

class ConflictCounter : public CaDiCaL::Learner {
public:
    explicit ConflictCounter(long& count) : count_(count) {}
    bool learning(int) override
    {
        ++count_;
        return false;  // the count is enough; the clause itself is not needed
    }
    void learn(int) override {}

private:
    long& count_;
};

int cellvar(const Model& model, int row, int col) { return 1 + row * model.width + col; }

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
// time left would not cover that.
Built encode(CaDiCaL::Solver& solver, const Model& model, const Grid& grid, Deadline deadline)
{
    const auto started = Deadline::Clock::now();
    auto outoftime = [&] { return deadline.sooner(Deadline::Clock::now() - started).passed(); };
    int nextvar = 1 + model.width * model.height;
    int cells[MAXSIDE];
    for (int r = 0; r < model.height; ++r) {
        if (outoftime())
            return Built::timedout;
        for (int c = 0; c < model.width; ++c)
            cells[c] = cellvar(model, r, c);
        if (!encodeline(solver, model.rows[r], grid.rowfilled[r], grid.rowempty[r], cells, nextvar))
            return Built::impossible;
    }
    for (int c = 0; c < model.width; ++c) {
        if (outoftime())
            return Built::timedout;
        for (int r = 0; r < model.height; ++r)
            cells[r] = cellvar(model, r, c);
        if (!encodeline(solver, model.cols[c], grid.colfilled[c], grid.colempty[c], cells, nextvar))
            return Built::impossible;
    }
    for (int r = 0; r < model.height; ++r)
        for (int c = 0; c < model.width; ++c)
            if (known(grid, r, c)) {
                solver.add(hasbit(grid.rowfilled[r], c) ? cellvar(model, r, c) : -cellvar(model, r, c));
                solver.add(0);
            }
    return Built::problem;
}

}  // namespace

bool satsolve(const Model& model, const Grid& grid, Solutions& solutions, Deadline deadline, long& conflicts)
{
    CaDiCaL::Solver solver;
    // Tuned for satisfiable problems: most puzzles that get this far have
    // solutions, often many, and finding one or two is the work.
    solver.configure("sat");
    // It would otherwise write notes of its own to the standard output.
    solver.set("quiet", 1);
    const auto started = Deadline::Clock::now();
    switch (encode(solver, model, grid, deadline)) {
    case Built::impossible: return true;
    case Built::timedout: return false;
    case Built::problem: break;
    }
    for (const Picture& picture : solutions.found) {
        block(solver, model, grid, picture);
        // Another solution is most often near the one known.
        for (int r = 0; r < model.height; ++r)
            for (int c = 0; c < model.width; ++c)
                solver.phase(picture.at(r, c) ? cellvar(model, r, c) : -cellvar(model, r, c));
    }

    // The solver stops early enough to be torn down within the limit.
    DeadlineTerminator terminator(deadline.sooner(Deadline::Clock::now() - started));
    solver.connect_terminator(&terminator);
    ConflictCounter counter(conflicts);
    solver.connect_learner(&counter);
    bool exact = true;
    while (!solutions.enough()) {
        int result = solver.solve();
        if (result == 20)
            break;
        if (result != 10) {
            exact = false;
            break;
        }
        Picture picture = emptypicture(model.width, model.height);
        for (int r = 0; r < model.height; ++r)
            for (int c = 0; c < model.width; ++c)
                picture.set(r, c, solver.val(cellvar(model, r, c)) > 0);
        solutions.add(picture);
        block(solver, model, grid, picture);
    }
    solver.disconnect_learner();
    solver.disconnect_terminator();
    return exact;
}
