// Probing and a complete depth-first search over the cells line logic
// leaves open.
#pragma once

#include <atomic>
#include <climits>
#include <memory>

#include "solver/deadline.h"
#include "solver/grid.h"
#include "solver/solutions.h"

namespace solver {

struct Branch {
    int row = -1;
    int col = -1;
    // The value tried first: the one that settles more cells, which is most
    // often the way to a solution.
    bool fillfirst = true;
};

// The search's work, in the smallest kind of grid that holds the board
// (search.cpp).
class SearchEngine;

class Search {
public:
    Search(const Model& model, Deadline deadline, Solutions& solutions);
    ~Search();
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;

    // Tries both values of the open cells of every changed line, those whose
    // last probes settled most cells of the grid first: a value that leads to a contradiction
    // gives the cell the other one, and cells both values settle alike are
    // settled. Repeats over the lines that changed meanwhile until nothing
    // changes. False when the grid has no solution; `best` is the cell that
    // settles most either way, among those probed in the last pass (every
    // open cell when that pass had none to probe) and those whose last probe,
    // on a grid with fewer cells known, settled more than that. Until a
    // pass has settled a cell of the grid, every open cell is probed before
    // the best is chosen.
    bool probe(Grid& grid, Branch& best);

    // Starts the search from a propagated grid; one just probed is not
    // probed again.
    void start(const Grid& root);

    // Goes on searching until two solutions are found, every branch is
    // done, the deadline passes, or the counts of guesses or line solves
    // made since the search began reach `maxguesses` or `maxlinesolves`.
    // The search can be resumed where it stopped.
    void run(long maxguesses, long maxlinesolves = LONG_MAX);

    // Also stops once `flag` is set, from another thread.
    void stopwhen(const std::atomic<bool>& flag);

    bool complete() const;  // every branch done
    bool timedout() const;
    long guesses() const;
    long linesolves() const;

private:
    std::unique_ptr<SearchEngine> engine_;
};

}  // namespace solver
