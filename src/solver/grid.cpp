#include "solver/grid.h"

Model makemodel(const Puzzle& puzzle)
{
    Model model;
    model.width = puzzle.width;
    model.height = puzzle.height;
    for (const Runs& runs : puzzle.rows)
        model.rows.push_back(makelineclue(runs, puzzle.width));
    for (const Runs& runs : puzzle.cols)
        model.cols.push_back(makelineclue(runs, puzzle.height));
    return model;
}
