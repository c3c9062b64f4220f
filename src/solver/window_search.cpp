#include "solver/window_search.h"

namespace solver {

WindowSearch::WindowSearch(const Model& model, const Grid& root, const foreign::Picture& first, Deadline deadline)
    : model_(model), root_(root), first_(first), search_(model, deadline, solutions_)
{
    solutions_.add(first_);
}

WindowSearch::Found WindowSearch::look(const Window& window, long maxguesses)
{
    Grid grid;
    copyinto(grid, root_, model_);
    if (!eachoutside(model_, root_, window, [&](int r, int c) { setcell(grid, r, c, first_.at(r, c)); }))
        return Found::none;
    // The lines that miss the window are the first solution's, so only the
    // lines through it can settle anything.
    grid.dirtyrows = grid.dirtycols = 0;
    for (int r = window.top; r < window.top + window.side && r < model_.height; ++r)
        grid.dirtyrows |= onebit<Mask>(r);
    for (int c = window.left; c < window.left + window.side && c < model_.width; ++c)
        grid.dirtycols |= onebit<Mask>(c);
    search_.start(grid);
    search_.run(search_.guesses() + maxguesses);
    if (solutions_.enough())
        return Found::other;
    return search_.complete() ? Found::none : Found::gaveup;
}

}  // namespace solver
