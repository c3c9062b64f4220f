#include "solver/grid.h"

namespace solver {

Model makemodel(const puzzles::Puzzle& puzzle)
{
    Model model;
    model.width = puzzle.width;
    model.height = puzzle.height;
    for (const foreign::Runs& runs : puzzle.rows)
        model.rows.push_back(makelineclue(runs, puzzle.width));
    for (const foreign::Runs& runs : puzzle.cols)
        model.cols.push_back(makelineclue(runs, puzzle.height));
    return model;
}

}  // namespace solver
