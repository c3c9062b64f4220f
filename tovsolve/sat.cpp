#include "sat.h"

#include <cadical.hpp>

#include <vector>

namespace {

class DeadlineTerminator : public CaDiCaL::Terminator {
public:
    explicit DeadlineTerminator(Deadline deadline) : deadline_(deadline) {}
    bool terminate() override { return deadline_.passed(); }

private:
    Deadline deadline_;
};

class Encoder {
public:
    Encoder(CaDiCaL::Solver& solver, const Model& model) : solver_(solver), model_(model) {}

    int cellvar(int row, int col) const { return 1 + row * model_.width + col; }

    // False when some line has no arrangement at all.
    bool addline(const LineClue& clue, Mask filled, Mask empty, auto cellof)
    {
        StateLayers layers;
        if (!linestates(clue, filled, empty, layers))
            return false;
        int n = clue.length;
        // vars[i][q]: the line is in state q after its first i cells.
        std::vector<std::vector<int>> vars(n + 1, std::vector<int>(128, 0));
        for (int i = 0; i <= n; ++i)
            for (Mask m = layers[i]; m; m &= m - 1)
                vars[i][lowestbit(m)] = nextvar_++;
        for (int i = 0; i <= n; ++i) {
            for (Mask m = layers[i]; m; m &= m - 1)
                solver_.add(vars[i][lowestbit(m)]);
            solver_.add(0);
        }
        for (int i = 0; i < n; ++i) {
            int x = cellof(i);
            Mask here = layers[i];
            Mask next = layers[i + 1];
            for (Mask m = here; m; m &= m - 1) {
                int q = lowestbit(m);
                int s = vars[i][q];
                // A filled cell moves on within a run; an empty one stays in
                // a gap or leaves the end of a run.
                int onfill = hasbit(clue.runs & next, q + 1) ? vars[i + 1][q + 1] : 0;
                int onempty = hasbit(clue.gaps & next, q)                   ? vars[i + 1][q]
                              : hasbit(clue.ends, q) && hasbit(next, q + 1) ? vars[i + 1][q + 1]
                                                                            : 0;
                clause({-s, -x, onfill});
                clause({-s, x, onempty});
            }
            std::vector<int> fillers{-x};
            std::vector<int> emptiers{x};
            for (Mask m = next; m; m &= m - 1) {
                int q = lowestbit(m);
                int s = vars[i + 1][q];
                bool isrun = hasbit(clue.runs, q);
                solver_.add(-s);
                solver_.add(isrun ? x : -x);
                solver_.add(0);
                (isrun ? fillers : emptiers).push_back(s);
                // Some state before leads here.
                solver_.add(-s);
                if (hasbit(here, q - (isrun ? 1 : 0)) && q - (isrun ? 1 : 0) >= 0)
                    solver_.add(vars[i][q - (isrun ? 1 : 0)]);
                if (!isrun && q > 0 && hasbit(here & clue.ends, q - 1))
                    solver_.add(vars[i][q - 1]);
                solver_.add(0);
            }
            clause(fillers);
            clause(emptiers);
        }
        return true;
    }

    void clause(std::initializer_list<int> literals)
    {
        for (int literal : literals)
            if (literal != 0)
                solver_.add(literal);
        solver_.add(0);
    }
    void clause(const std::vector<int>& literals)
    {
        for (int literal : literals)
            solver_.add(literal);
        solver_.add(0);
    }

private:
    CaDiCaL::Solver& solver_;
    const Model& model_;
    int nextvar_ = 1 + MAXSIDE * MAXSIDE;
};

// Excludes one picture: some open cell must differ from it.
void block(CaDiCaL::Solver& solver, const Model& model, const Grid& grid, const Picture& picture,
           const Encoder& encoder)
{
    for (int r = 0; r < model.height; ++r)
        for (int c = 0; c < model.width; ++c)
            if (!known(grid, r, c)) {
                int x = encoder.cellvar(r, c);
                solver.add(picture.at(r, c) ? -x : x);
            }
    solver.add(0);
}

}  // namespace

bool satsolve(const Model& model, const Grid& grid, Solutions& solutions, Deadline deadline)
{
    CaDiCaL::Solver solver;
    Encoder encoder(solver, model);
    for (int r = 0; r < model.height; ++r) {
        auto cell = [&](int c) { return encoder.cellvar(r, c); };
        if (!encoder.addline(model.rows[r], grid.rowfilled[r], grid.rowempty[r], cell))
            return true;
    }
    for (int c = 0; c < model.width; ++c) {
        auto cell = [&](int r) { return encoder.cellvar(r, c); };
        if (!encoder.addline(model.cols[c], grid.colfilled[c], grid.colempty[c], cell))
            return true;
    }
    for (int r = 0; r < model.height; ++r)
        for (int c = 0; c < model.width; ++c)
            if (known(grid, r, c))
                encoder.clause({hasbit(grid.rowfilled[r], c) ? encoder.cellvar(r, c) : -encoder.cellvar(r, c)});
    for (const Picture& picture : solutions.found)
        block(solver, model, grid, picture, encoder);

    DeadlineTerminator terminator(deadline);
    solver.connect_terminator(&terminator);
    while (!solutions.enough()) {
        int result = solver.solve();
        if (result == 20)
            return true;
        if (result != 10)
            return false;
        Picture picture = emptypicture(model.width, model.height);
        for (int r = 0; r < model.height; ++r)
            for (int c = 0; c < model.width; ++c)
                picture.set(r, c, solver.val(encoder.cellvar(r, c)) > 0);
        solutions.add(picture);
        block(solver, model, grid, picture, encoder);
    }
    solver.disconnect_terminator();
    return true;
}
