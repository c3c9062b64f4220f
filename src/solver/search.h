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

    // Tries both values of every open cell: a value that leads to a
    // contradiction gives the cell the other one, and cells both values
    // settle alike are settled. Repeats until nothing changes. False when the
    // grid has no solution; `best` is the cell that settles most either way.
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

    const Model& model_;
    LineCache cache_;
    Deadline deadline_;
    Solutions& solutions_;
    long guesses_ = 0;
    long linesolves_ = 0;
    long checks_ = 0;
    long maxlinesolves_ = LONG_MAX;
    std::vector<Grid> pending_;
    Grid filledtry_, emptytry_;  // a cell probed filled and empty
    bool complete_ = false;
    bool timedout_ = false;
    const std::atomic<bool>* stopflag_ = nullptr;
};
