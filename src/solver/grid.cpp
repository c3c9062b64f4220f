#include "solver/grid.h"

#include <algorithm>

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

void copyinto(Grid& to, const Grid& from, const Model& model)
{
    auto lines = [](auto& into, const auto& source, int count) {
        std::copy(source.begin(), source.begin() + count, into.begin());
    };
    lines(to.rowfilled, from.rowfilled, model.height);
    lines(to.rowempty, from.rowempty, model.height);
    lines(to.colfilled, from.colfilled, model.width);
    lines(to.colempty, from.colempty, model.width);
    to.dirtyrows = from.dirtyrows;
    to.dirtycols = from.dirtycols;
    to.knowncells = from.knowncells;
}

Picture pictureof(const Model& model, const Grid& grid)
{
    Picture picture = emptypicture(model.width, model.height);
    for (int r = 0; r < model.height; ++r)
        for (int c = 0; c < model.width; ++c)
            picture.set(r, c, hasbit(grid.rowfilled[r], c));
    return picture;
}
