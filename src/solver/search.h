// Probing and a complete depth-first search over the cells line logic
// leaves open.
#pragma once

#include <atomic>
#include <climits>
#include <vector>

#include "solver/deadline.h"
#include "solver/grid.h"
#include "solver/line_cache.h"
#include "solver/solutions.h"

struct Branch {
    int row = -1;
    int col = -1;
    // The value tried first: the one that settles more cells, which is most
    // often the way to a solution.
    bool fillfirst = true;
};

class Search {
public:
    Search(const Model& model, Deadline deadline, Solutions& solutions);

    // Tries both values of the open cells of every changed line, those whose
    // last probes settled most first: a value that leads to a contradiction
    // gives the cell the other one, and cells both values settle alike are
    // settled. Repeats over the lines that changed meanwhile until nothing
    // changes. False when the grid has no solution; `best` is the cell that
    // settles most either way, among those probed in the last pass (every
    // open cell when that pass had none to probe).
    bool probe(Grid& grid, Branch& best);

    // Starts the search from a propagated, probed grid.
    void start(const Grid& root);

    // Goes on searching until two solutions are found, every branch is
    // done, the deadline passes, or the counts of guesses or line solves
    // made since the search began reach `maxguesses` or `maxlinesolves`.
    // The search can be resumed where it stopped.
    void run(long maxguesses, long maxlinesolves = LONG_MAX);

    // Also stops once `flag` is set, from another thread.
    void stopwhen(const std::atomic<bool>& flag) { stopflag_ = &flag; }

    bool complete() const { return complete_; }  // every branch done
    bool timedout() const { return timedout_; }
    long guesses() const { return guesses_; }
    long linesolves() const { return linesolves_; }

private:
    bool stop();
    bool outofbudget() const { return linesolves_ >= maxlinesolves_; }
    void record(const Grid& grid);
    // One pass over `cells`; false when the grid has no solution. `settled`
    // tells whether it settled any cell, `interrupted` whether it stopped.
    bool probepass(Grid& grid, const std::vector<int>& cells, Branch& best, bool& found, bool& settled,
                   bool& interrupted);
    // The open cells of the lines changed, those that settled most when last
    // probed first.
    void probeorder(const Grid& grid, Mask rows, Mask cols, std::vector<int>& cells);
    void push(const Grid& grid);

    const Model& model_;
    LineCache cache_;
    Deadline deadline_;
    Solutions& solutions_;
    long guesses_ = 0;
    long linesolves_ = 0;
    long checks_ = 0;
    long maxlinesolves_ = LONG_MAX;
    // The grids still to search, the last one next; only the first
    // `npending_` are, the others kept for reuse.
    std::vector<Grid> pending_;
    std::size_t npending_ = 0;
    // A cell probed filled and empty, and the propagated grids of the best
    // cell's two values, kept as the children the search branches into: the
    // four swap places as better cells turn up.
    Grid trials_[4];
    Grid* filledtry_ = &trials_[0];
    Grid* emptytry_ = &trials_[1];
    Grid* bestfilled_ = &trials_[2];
    Grid* bestempty_ = &trials_[3];
    // The grid the best cell was chosen on, when the last probe ended on it:
    // probing that grid again (the root, once decided) needs no pass.
    Grid probed_;
    bool probedvalid_ = false;
    Branch probedbest_;
    std::vector<int> settles_;  // by cell, row by row: what its last probe settled
    std::vector<int> order_;
    bool complete_ = false;
    bool timedout_ = false;
    const std::atomic<bool>* stopflag_ = nullptr;
};
