// A second solution near a first one, looked for by line logic alone: every
// open cell outside a window keeps the first solution's value, so only the
// window's cells are open and only the lines through it need solving. A
// small window is searched so in a fraction of what it costs the SAT
// solver, which must first propagate every cell kept, on the whole board.
#pragma once

#include <atomic>

#include "solver/deadline.h"
#include "solver/grid.h"
#include "solver/search.h"
#include "solver/solutions.h"
#include "solver/windows.h"

namespace solver {

// Calls `each(row, col)` for every open cell of `root` outside `window`.
// True when the window holds an open cell, and so may hold another solution.
template <typename Each>
bool eachoutside(const Model& model, const Grid& root, const Window& window, Each each)
{
    bool open = false;
    for (int r = 0; r < model.height; ++r)
        for (int c = 0; c < model.width; ++c) {
            if (known(root, r, c))
                continue;
            if (window.holds(r, c))
                open = true;
            else
                each(r, c);
        }
    return open;
}

class WindowSearch {
public:
    // `root` is a propagated grid and `first` a solution of it.
    WindowSearch(const Model& model, const Grid& root, const foreign::Picture& first, Deadline deadline);

    enum class Found {
        other,   // a second solution, different inside the window only
        none,    // the window holds no other solution
        gaveup,  // the guesses or the time ran out first
    };

    // Looks in `window` for at most `maxguesses` guesses.
    Found look(const Window& window, long maxguesses);

    // The second solution, once look() has found it.
    foreign::Picture other() const { return solutions_.at(1); }

    // Also gives up once `flag` is set, from another thread.
    void stopwhen(const std::atomic<bool>& flag) { search_.stopwhen(flag); }

private:
    const Model& model_;
    const Grid& root_;
    foreign::Picture first_;
    Solutions solutions_;  // the first alone, until another turns up
    Search search_;
};

}  // namespace solver
