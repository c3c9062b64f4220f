#include "grid.h"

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

Grid startgrid(const Model& model)
{
    Grid grid;
    grid.dirtyrows = lowbits(model.height);
    grid.dirtycols = lowbits(model.width);
    return grid;
}

Picture pictureof(const Model& model, const Grid& grid)
{
    Picture picture = emptypicture(model.width, model.height);
    for (int r = 0; r < model.height; ++r)
        for (int c = 0; c < model.width; ++c)
            picture.set(r, c, hasbit(grid.rowfilled[r], c));
    return picture;
}
