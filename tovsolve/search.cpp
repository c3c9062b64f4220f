#include "search.h"

#include <vector>

#include "propagate.h"

Search::Search(const Model& model, Deadline deadline, Solutions& solutions)
    : model_(model), deadline_(deadline), solutions_(solutions)
{
}

bool Search::stop()
{
    if (timedout_ || solutions_.enough())
        return true;
    // The clock is read every few probes: reading it costs about as much as
    // solving a short line.
    if (++checks_ % 16 == 0 && deadline_.passed())
        timedout_ = true;
    return timedout_;
}

void Search::record(const Grid& grid)
{
    solutions_.add(pictureof(model_, grid));
}

namespace {

// Settles the cells known alike in both grids; true when any was new.
bool settleagreed(const Model& model, Grid& grid, const Grid& a, const Grid& b)
{
    bool settled = false;
    for (int r = 0; r < model.height; ++r) {
        Mask filled = a.rowfilled[r] & b.rowfilled[r] & ~grid.rowfilled[r];
        Mask empty = a.rowempty[r] & b.rowempty[r] & ~grid.rowempty[r];
        settled = settled || filled || empty;
        for (; filled; filled &= filled - 1)
            setcell(grid, r, lowestbit(filled), true);
        for (; empty; empty &= empty - 1)
            setcell(grid, r, lowestbit(empty), false);
    }
    return settled;
}

}  // namespace

bool Search::probe(Grid& grid, Branch& best)
{
    bool changed = true;
    while (changed) {
        changed = false;
        long bestscore = -1;
        int base = knowncount(grid);
        for (int r = 0; r < model_.height; ++r) {
            Mask open = lowbits(model_.width) & ~(grid.rowfilled[r] | grid.rowempty[r]);
            for (; open; open &= open - 1) {
                int c = lowestbit(open);
                if (known(grid, r, c))
                    continue;
                if (stop())
                    return true;
                Grid a = grid;
                setcell(a, r, c, true);
                bool filledworks = propagate(model_, a, linesolves_, &cache_);
                Grid b = grid;
                setcell(b, r, c, false);
                bool emptyworks = propagate(model_, b, linesolves_, &cache_);
                if (!filledworks && !emptyworks)
                    return false;
                if (!filledworks || !emptyworks) {
                    grid = filledworks ? a : b;
                    changed = true;
                    base = knowncount(grid);
                    continue;
                }
                if (solved(model_, a))
                    record(a);
                if (solved(model_, b))
                    record(b);
                if (settleagreed(model_, grid, a, b)) {
                    if (!propagate(model_, grid, linesolves_, &cache_))
                        return false;
                    changed = true;
                    base = knowncount(grid);
                    continue;
                }
                long gaina = knowncount(a) - base;
                long gainb = knowncount(b) - base;
                long score = (gaina + 1) * (gainb + 1);
                if (score > bestscore) {
                    bestscore = score;
                    best = {r, c};
                }
            }
        }
    }
    return true;
}

void Search::run(const Grid& root, long maxguesses)
{
    std::vector<Grid> pending{root};
    while (!pending.empty()) {
        if (stop() || guesses_ >= maxguesses)
            return;
        Grid grid = pending.back();
        pending.pop_back();
        if (!propagate(model_, grid, linesolves_, &cache_))
            continue;
        Branch best;
        if (!probe(grid, best))
            continue;
        if (stop())
            return;
        if (solved(model_, grid)) {
            record(grid);
            continue;
        }
        ++guesses_;
        Grid other = grid;
        setcell(other, best.row, best.col, false);
        pending.push_back(other);
        setcell(grid, best.row, best.col, true);
        pending.push_back(grid);
    }
    complete_ = true;
}
