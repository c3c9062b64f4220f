#include "sat.h"

#include <cadical.hpp>

#include "sat_encoding.h"

namespace {

class DeadlineTerminator : public CaDiCaL::Terminator {
public:
    explicit DeadlineTerminator(Deadline deadline) : deadline_(deadline) {}
    bool terminate() override { return deadline_.passed(); }

private:
    Deadline deadline_;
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

// False when some line has no arrangement left.
bool encode(CaDiCaL::Solver& solver, const Model& model, const Grid& grid)
{
    int nextvar = 1 + model.width * model.height;
    int cells[MAXSIDE];
    for (int r = 0; r < model.height; ++r) {
        for (int c = 0; c < model.width; ++c)
            cells[c] = cellvar(model, r, c);
        if (!encodeline(solver, model.rows[r], grid.rowfilled[r], grid.rowempty[r], cells, nextvar))
            return false;
    }
    for (int c = 0; c < model.width; ++c) {
        for (int r = 0; r < model.height; ++r)
            cells[r] = cellvar(model, r, c);
        if (!encodeline(solver, model.cols[c], grid.colfilled[c], grid.colempty[c], cells, nextvar))
            return false;
    }
    for (int r = 0; r < model.height; ++r)
        for (int c = 0; c < model.width; ++c)
            if (known(grid, r, c)) {
                solver.add(hasbit(grid.rowfilled[r], c) ? cellvar(model, r, c) : -cellvar(model, r, c));
                solver.add(0);
            }
    return true;
}

}  // namespace

bool satsolve(const Model& model, const Grid& grid, Solutions& solutions, Deadline deadline, long& conflicts)
{
    CaDiCaL::Solver solver;
    // Tuned for satisfiable problems: most puzzles that get this far have
    // solutions, often many, and finding one or two is the work.
    solver.configure("sat");
    if (!encode(solver, model, grid))
        return true;
    for (const Picture& picture : solutions.found) {
        block(solver, model, grid, picture);
        // Another solution is most often near the one known.
        for (int r = 0; r < model.height; ++r)
            for (int c = 0; c < model.width; ++c)
                solver.phase(picture.at(r, c) ? cellvar(model, r, c) : -cellvar(model, r, c));
    }

    DeadlineTerminator terminator(deadline);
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
