// What is known of every cell while solving, held twice: by rows (bit c of
// row r) and by columns (bit r of column c), so that every line is one mask
// pair. Lines whose cells changed since they were last solved are dirty;
// lines whose cells changed since the last probing pass began are changed.
#pragma once

#include <array>
#include <vector>

#include "solver/line_solver.h"

struct Model {
    int width = 0;
    int height = 0;
    std::vector<LineClue> rows;
    std::vector<LineClue> cols;
};

Model makemodel(const Puzzle& puzzle);

struct Grid {
    std::array<Mask, MAXSIDE> rowfilled{};
    std::array<Mask, MAXSIDE> rowempty{};
    std::array<Mask, MAXSIDE> colfilled{};
    std::array<Mask, MAXSIDE> colempty{};
    Mask dirtyrows = 0;
    Mask dirtycols = 0;
    Mask changedrows = 0;
    Mask changedcols = 0;
    int knowncells = 0;
};

// Every line dirty and changed, nothing known.
Grid startgrid(const Model& model);

// Copies only the lines the puzzle has: a whole grid is sized for the
// largest board, several times what a small one uses.
void copyinto(Grid& to, const Grid& from, const Model& model);

inline bool known(const Grid& grid, int row, int col)
{
    return hasbit(grid.rowfilled[row] | grid.rowempty[row], col);
}

// Settles a cell not yet known.
inline void setcell(Grid& grid, int row, int col, bool filled)
{
    ++grid.knowncells;
    if (filled) {
        grid.rowfilled[row] |= Mask(1) << col;
        grid.colfilled[col] |= Mask(1) << row;
    } else {
        grid.rowempty[row] |= Mask(1) << col;
        grid.colempty[col] |= Mask(1) << row;
    }
    grid.dirtyrows |= Mask(1) << row;
    grid.dirtycols |= Mask(1) << col;
    grid.changedrows |= Mask(1) << row;
    grid.changedcols |= Mask(1) << col;
}

inline int knowncount(const Grid& grid) { return grid.knowncells; }
inline bool solved(const Model& model, const Grid& grid) { return grid.knowncells == model.width * model.height; }
// A solved grid as a picture.
Picture pictureof(const Model& model, const Grid& grid);
