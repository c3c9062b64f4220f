// Probing and a complete depth-first search over the cells line logic
// leaves open.
#pragma once

#include "deadline.h"
#include "grid.h"
#include "line_cache.h"
#include "solutions.h"

struct Branch {
    int row = -1;
    int col = -1;
};

class Search {
public:
    Search(const Model& model, Deadline deadline, Solutions& solutions);

    // Tries both values of every open cell: a value that leads to a
    // contradiction gives the cell the other one, and cells both values
    // settle alike are settled. Repeats until nothing changes. False when the
    // grid has no solution; `best` is the cell that settles most either way.
    bool probe(Grid& grid, Branch& best);

    // Searches from a propagated, probed grid until two solutions are found,
    // every branch is done, the deadline passes or `maxguesses` is reached.
    void run(const Grid& root, long maxguesses);

    bool complete() const { return complete_; }  // every branch done
    bool timedout() const { return timedout_; }
    long guesses() const { return guesses_; }
    long linesolves() const { return linesolves_; }

private:
    bool stop();
    void record(const Grid& grid);

    const Model& model_;
    LineCache cache_;
    Deadline deadline_;
    Solutions& solutions_;
    long guesses_ = 0;
    long linesolves_ = 0;
    long checks_ = 0;
    bool complete_ = false;
    bool timedout_ = false;
};
