#include "solver/probe_clauses.h"

#include "solver/line_cache.h"
#include "solver/propagate.h"

void probeclauses(const Model& model, const Grid& root, std::vector<int>& clauses, const Deadline& deadline,
                  const std::atomic<bool>& cancelled)
{
    LineCache cache;
    long linesolves = 0;
    Grid tried;
    for (int r = 0; r < model.height; ++r) {
        if (cancelled || deadline.passed())
            return;
        for (int c = 0; c < model.width; ++c) {
            if (known(root, r, c))
                continue;
            const int x = cellvar(model, r, c);
            for (bool value : {true, false}) {
                copyinto(tried, root, model);
                setcell(tried, r, c, value);
                const int premise = value ? -x : x;
                if (!propagate(model, tried, linesolves, &cache)) {
                    clauses.insert(clauses.end(), {premise, 0});
                    continue;
                }
                for (int rr = 0; rr < model.height; ++rr) {
                    const Mask open = lowbits(model.width) & ~(root.rowfilled[rr] | root.rowempty[rr]);
                    for (Mask m = (tried.rowfilled[rr] | tried.rowempty[rr]) & open; m; m = droplowest(m)) {
                        const int cc = lowestbit(m);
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
