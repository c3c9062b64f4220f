// A second solution near a first one, looked for by line logic alone: every
// open cell outside a window keeps the first solution's value, so only the
// window's cells are open and only the lines through it need solving. A
// small window is searched so in a fraction of what it costs the SAT
// solver, which must first propagate every cell kept, on the whole board.
#pragma once

#include <atomic>

#include "deadline.h"
#include "grid.h"
#include "search.h"
#include "solutions.h"
#include "windows.h"

class WindowSearch {
public:
    // `root` is a propagated grid and `first` a solution of it.
    WindowSearch(const Model& model, const Grid& root, const Picture& first, Deadline deadline);

    enum class Found {
        other,   // a second solution, different inside the window only
        none,    // the window holds no other solution
        gaveup,  // the guesses or the time ran out first
    };

    // Looks in `window` for at most `maxguesses` guesses.
    Found look(const Window& window, long maxguesses);

    // The second solution, once look() has found it.
    Picture other() const { return solutions_.at(1); }

    // Also gives up once `flag` is set, from another thread.
    void stopwhen(const std::atomic<bool>& flag) { search_.stopwhen(flag); }

private:
    const Model& model_;
    const Grid& root_;
    Picture first_;
    Solutions solutions_;  // the first alone, until another turns up
    Search search_;
};
