// What is known of every cell while solving, held twice: by rows (bit c of
// row r) and by columns (bit r of column c), so that every line is one pair
// of sets. Lines whose cells changed since they were last solved are dirty;
// lines whose cells changed since the last probing pass began are changed.
//
// A grid's sets are of one kind (bits.h) for all its lines: the solver
// works in the smallest kind that holds the board's longer side, and hands
// grids to its other parts in the widest, `Grid`.
#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "solver/line_cache.h"
#include "solver/line_solver.h"

namespace solver {

struct Model {
    int width = 0;
    int height = 0;
    std::vector<LineClue> rows;
    std::vector<LineClue> cols;
    // The line cache every search of this puzzle shares.
    std::shared_ptr<SharedLineCache> cache = std::make_shared<SharedLineCache>();
};

// The puzzle's sides must be at most GRIDSIDE.
Model makemodel(const puzzles::Puzzle& puzzle);

// The lines a grid of kind M holds.
template <class M>
inline constexpr int SIDEOF = BITS<M> < GRIDSIDE ? BITS<M> : GRIDSIDE;

template <class M>
struct BasicGrid {
    using Lines = std::array<M, SIDEOF<M>>;
    Lines rowfilled{};
    Lines rowempty{};
    Lines colfilled{};
    Lines colempty{};
    M dirtyrows = 0;
    M dirtycols = 0;
    M changedrows = 0;
    M changedcols = 0;
    int knowncells = 0;
};

using Grid = BasicGrid<Mask>;

// Every line dirty and changed, nothing known.
template <class M = Mask>
BasicGrid<M> startgrid(const Model& model)
{
    BasicGrid<M> grid;
    grid.dirtyrows = grid.changedrows = lowbitsof<M>(model.height);
    grid.dirtycols = grid.changedcols = lowbitsof<M>(model.width);
    return grid;
}

// Copies only the lines the puzzle has: a whole grid is sized for the
// largest board, several times what a small one uses. The two grids may be
// of different kinds, each holding the board.
template <class To, class From>
void copyinto(BasicGrid<To>& to, const BasicGrid<From>& from, const Model& model)
{
    auto lines = [](auto& into, const auto& source, int count) {
        if constexpr (std::is_same_v<To, From>)
            std::memcpy(into.data(), source.data(), sizeof(To) * static_cast<std::size_t>(count));
        else
            for (int i = 0; i < count; ++i)
                into[i] = cut<To>(source[i]);
    };
    lines(to.rowfilled, from.rowfilled, model.height);
    lines(to.rowempty, from.rowempty, model.height);
    lines(to.colfilled, from.colfilled, model.width);
    lines(to.colempty, from.colempty, model.width);
    to.dirtyrows = cut<To>(from.dirtyrows);
    to.dirtycols = cut<To>(from.dirtycols);
    to.changedrows = cut<To>(from.changedrows);
    to.changedcols = cut<To>(from.changedcols);
    to.knowncells = from.knowncells;
}

template <class M>
inline bool known(const BasicGrid<M>& grid, int row, int col)
{
    return hasbit(grid.rowfilled[row] | grid.rowempty[row], col);
}

// Settles a cell not yet known.
template <class M>
inline void setcell(BasicGrid<M>& grid, int row, int col, bool filled)
{
    ++grid.knowncells;
    const M rowbit = onebit<M>(row);
    const M colbit = onebit<M>(col);
    if (filled) {
        grid.rowfilled[row] |= colbit;
        grid.colfilled[col] |= rowbit;
    } else {
        grid.rowempty[row] |= colbit;
        grid.colempty[col] |= rowbit;
    }
    grid.dirtyrows |= rowbit;
    grid.dirtycols |= colbit;
    grid.changedrows |= rowbit;
    grid.changedcols |= colbit;
}

template <class M>
inline int knowncount(const BasicGrid<M>& grid)
{
    return grid.knowncells;
}
template <class M>
inline bool solved(const Model& model, const BasicGrid<M>& grid)
{
    return grid.knowncells == model.width * model.height;
}

// A solved grid as a picture.
template <class M>
foreign::Picture pictureof(const Model& model, const BasicGrid<M>& grid)
{
    foreign::Picture picture = foreign::emptypicture(model.width, model.height);
    for (int r = 0; r < model.height; ++r)
        for (int c = 0; c < model.width; ++c)
            picture.set(r, c, hasbit(grid.rowfilled[r], c));
    return picture;
}

}  // namespace solver
