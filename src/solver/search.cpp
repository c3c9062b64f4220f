#include "solver/search.h"

#include <vector>

#include "solver/propagate.h"

Search::Search(const Model& model, Deadline deadline, Solutions& solutions)
    : model_(model), deadline_(deadline), solutions_(solutions)
{
}

bool Search::stop()
{
    if (timedout_ || solutions_.enough() || outofbudget())
        return true;
    if (stopflag_ && stopflag_->load(std::memory_order_relaxed))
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
                Grid& a = filledtry_;
                copyinto(a, grid, model_);
                setcell(a, r, c, true);
                bool filledworks = propagate(model_, a, linesolves_, &cache_);
                Grid& b = emptytry_;
                copyinto(b, grid, model_);
                setcell(b, r, c, false);
                bool emptyworks = propagate(model_, b, linesolves_, &cache_);
                if (!filledworks && !emptyworks)
                    return false;
                if (!filledworks || !emptyworks) {
                    copyinto(grid, filledworks ? a : b, model_);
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
                    best = {r, c, gaina >= gainb};
                }
            }
        }
    }
    return true;
}

void Search::start(const Grid& root)
{
    pending_.assign(1, root);
    complete_ = false;
}

void Search::run(long maxguesses, long maxlinesolves)
{
    maxlinesolves_ = maxlinesolves;
    while (!pending_.empty()) {
        if (stop() || guesses_ >= maxguesses)
            break;
        Grid grid = pending_.back();
        pending_.pop_back();
        if (!propagate(model_, grid, linesolves_, &cache_))
            continue;
        Branch best;
        if (!probe(grid, best))
            continue;
        if (stop()) {
            // What probing settled holds; the grid waits for the next turn.
            pending_.push_back(grid);
            break;
        }
        if (solved(model_, grid)) {
            record(grid);
            continue;
        }
        ++guesses_;
        Grid other = grid;
        setcell(other, best.row, best.col, !best.fillfirst);
        pending_.push_back(other);
        setcell(grid, best.row, best.col, best.fillfirst);
        pending_.push_back(grid);
    }
    complete_ = pending_.empty();
    maxlinesolves_ = LONG_MAX;
}
