#include "solver/search.h"

#include <algorithm>
#include <utility>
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

// Whether two grids know the same cells alike.
bool samecells(const Model& model, const Grid& a, const Grid& b)
{
    if (a.knowncells != b.knowncells)
        return false;
    for (int r = 0; r < model.height; ++r)
        if (a.rowfilled[r] != b.rowfilled[r] || a.rowempty[r] != b.rowempty[r])
            return false;
    return true;
}

}  // namespace

void Search::probeorder(const Grid& grid, Mask rows, Mask cols, std::vector<int>& cells)
{
    cells.clear();
    const Mask across = lowbits(model_.width);
    for (int r = 0; r < model_.height; ++r) {
        Mask open = across & ~(grid.rowfilled[r] | grid.rowempty[r]);
        if (!hasbit(rows, r))
            open &= cols;
        for (; open; open &= open - 1)
            cells.push_back(r * model_.width + lowestbit(open));
    }
    std::stable_sort(cells.begin(), cells.end(), [&](int a, int b) { return settles_[a] > settles_[b]; });
}

bool Search::probepass(Grid& grid, const std::vector<int>& cells, Branch& best, bool& found, bool& settled,
                       bool& interrupted)
{
    long bestscore = -1;
    for (int cell : cells) {
        int r = cell / model_.width;
        int c = cell % model_.width;
        if (known(grid, r, c))
            continue;
        if (stop()) {
            interrupted = true;
            return true;
        }
        int base = knowncount(grid);
        Grid& a = *filledtry_;
        copyinto(a, grid, model_);
        setcell(a, r, c, true);
        bool filledworks = propagate(model_, a, linesolves_, &cache_);
        Grid& b = *emptytry_;
        copyinto(b, grid, model_);
        setcell(b, r, c, false);
        bool emptyworks = propagate(model_, b, linesolves_, &cache_);
        if (!filledworks && !emptyworks)
            return false;
        if (!filledworks || !emptyworks) {
            const Grid& works = filledworks ? a : b;
            settles_[cell] = model_.width * model_.height + knowncount(works) - base;
            copyinto(grid, works, model_);
            settled = true;
            continue;
        }
        if (solved(model_, a))
            record(a);
        if (solved(model_, b))
            record(b);
        int gaina = knowncount(a) - base;
        int gainb = knowncount(b) - base;
        settles_[cell] = gaina + gainb;
        if (settleagreed(model_, grid, a, b)) {
            settles_[cell] += model_.width * model_.height;
            if (!propagate(model_, grid, linesolves_, &cache_))
                return false;
            settled = true;
            continue;
        }
        long score = long(gaina + 1) * (gainb + 1);
        if (score > bestscore) {
            bestscore = score;
            best = {r, c, gaina >= gainb};
            std::swap(filledtry_, bestfilled_);
            std::swap(emptytry_, bestempty_);
            found = true;
        }
    }
    return true;
}

bool Search::probe(Grid& grid, Branch& best)
{
    if (!(grid.changedrows | grid.changedcols) && probedvalid_ && samecells(model_, grid, probed_)) {
        best = probedbest_;
        return true;
    }
    probedvalid_ = false;
    settles_.resize(static_cast<std::size_t>(model_.width) * model_.height);
    for (;;) {
        Mask rows = grid.changedrows;
        Mask cols = grid.changedcols;
        if (!(rows | cols)) {
            if (solved(model_, grid))
                return true;
            // No line changed since the last pass, which has left no cell
            // to branch on: every open cell is probed.
            rows = lowbits(model_.height);
            cols = lowbits(model_.width);
        }
        grid.changedrows = grid.changedcols = 0;
        probeorder(grid, rows, cols, order_);
        bool found = false, settled = false, interrupted = false;
        if (!probepass(grid, order_, best, found, settled, interrupted))
            return false;
        if (interrupted) {
            // The pass is not done: its lines are probed again on resuming.
            grid.changedrows |= rows;
            grid.changedcols |= cols;
            return true;
        }
        if (settled)
            continue;
        if (found) {
            copyinto(probed_, grid, model_);
            probedvalid_ = true;
            probedbest_ = best;
            return true;
        }
    }
}

void Search::push(const Grid& grid)
{
    if (npending_ == pending_.size())
        pending_.emplace_back();
    copyinto(pending_[npending_++], grid, model_);
}

void Search::start(const Grid& root)
{
    npending_ = 0;
    push(root);
    complete_ = false;
}

void Search::run(long maxguesses, long maxlinesolves)
{
    maxlinesolves_ = maxlinesolves;
    while (npending_ > 0) {
        if (stop() || guesses_ >= maxguesses)
            break;
        // The grid is worked on where it lies; its children take its place.
        Grid& grid = pending_[npending_ - 1];
        if (!propagate(model_, grid, linesolves_, &cache_)) {
            --npending_;
            continue;
        }
        Branch best;
        if (!probe(grid, best)) {
            --npending_;
            continue;
        }
        // What probing settled holds; the grid waits for the next turn.
        if (stop())
            break;
        if (solved(model_, grid)) {
            record(grid);
            --npending_;
            continue;
        }
        ++guesses_;
        // The children are the best cell's probes, already propagated: the
        // value tried first is pushed last.
        const Grid& first = best.fillfirst ? *bestfilled_ : *bestempty_;
        const Grid& second = best.fillfirst ? *bestempty_ : *bestfilled_;
        copyinto(grid, second, model_);
        push(first);
    }
    complete_ = npending_ == 0;
    maxlinesolves_ = LONG_MAX;
}
