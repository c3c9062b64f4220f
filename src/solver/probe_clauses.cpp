/*
 * Tries each open cell filled and then empty, propagates the lines, and writes what follows as
 * clauses. The clauses are appended to one flat list of signed cell variables, a 0 ending each.
 * The board's longer side picks the grid kind the probing runs in.
 */
#include "solver/probe_clauses.h"

#include <algorithm>

#include "solver/line_cache.h"
#include "solver/propagate.h"

namespace solver {

namespace {

// In the smallest kind of grid the board fits (bits.h), as the search works.
template <class M>
void probeclausesin(const Model& model, const Grid& wide, std::vector<int>& clauses, const Deadline& deadline,
                    const std::atomic<bool>& cancelled)
{
    BasicGrid<M> root, tried;
    copyinto(root, wide, model);
    LineCache cache;
    long linesolves = 0;
    for (int r = 0; r < model.height; ++r) {
        // Looked at once a row, so a row begun is probed to its end; the clauses found before
        // stopping stay in the list.
        if (cancelled || deadline.passed())
            return;
        for (int c = 0; c < model.width; ++c) {
            if (known(root, r, c))
                continue;
            const int x = cellvar(model, r, c);
            for (bool value : {true, false}) {
                copyinto(tried, root, model);
                setcell(tried, r, c, value);
                // The negated assumption: with x = 7 tried filled and cell 9 then found empty, the
                // clause is -7 -9 0, "7 filled implies 9 empty".
                const int premise = value ? -x : x;
                if (!propagate(model, tried, linesolves, &cache)) {
                    // A contradiction rules the value out, giving a clause of one literal. The
                    // root stays as it was, so later probes do not build on this.
                    clauses.insert(clauses.end(), {premise, 0});
                    continue;
                }
                for (int rr = 0; rr < model.height; ++rr) {
                    // Cells known in the root hold whatever is tried, so they need no clause.
                    const M open = lowbitsof<M>(model.width) & ~(root.rowfilled[rr] | root.rowempty[rr]);
                    for (M m = (tried.rowfilled[rr] | tried.rowempty[rr]) & open; m; m = droplowest(m)) {
                        const int cc = lowestbit(m);
                        // The tried cell itself would only give "x or not x".
                        if (rr == r && cc == c)
                            continue;
                        const int y = cellvar(model, rr, cc);
                        clauses.insert(clauses.end(), {premise, hasbit(tried.rowfilled[rr], cc) ? y : -y, 0});
                    }
                }
            }
        }
    }
}

}  // namespace

void probeclauses(const Model& model, const Grid& root, std::vector<int>& clauses, const Deadline& deadline,
                  const std::atomic<bool>& cancelled)
{
    const int side = std::max(model.width, model.height);
    if (side <= SIDEOF<Word>)
        probeclausesin<Word>(model, root, clauses, deadline, cancelled);
    else if (side <= SIDEOF<Pair>)
        probeclausesin<Pair>(model, root, clauses, deadline, cancelled);
    else
        probeclausesin<Wide>(model, root, clauses, deadline, cancelled);
}

}  // namespace solver
