// The puzzle board: the one program-wide record every mode works on, and the
// rules on it that neither draw nor print.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int MAXLINE = 80;  // columns and rows of the grid, lines of a clue table
inline constexpr int MAXCLUE = 20;  // slots of one clue line

enum CellState : std::uint8_t { EMPTY = 0, FILLED = 1, MARKED = 2 };

using ClueLine = std::array<std::uint8_t, MAXCLUE>;
using ClueTable = std::array<ClueLine, MAXLINE>;

struct Board {
    std::int16_t cols;
    std::int16_t rows;
    // Indexed [column][row]. Cells outside cols x rows keep whatever was last
    // stored there and take no part in the clues.
    std::array<std::array<std::uint8_t, MAXLINE>, MAXLINE> cell;
    ClueTable rowclue;
    ClueTable colclue;
    std::array<char, 40> author;  // zero-ended Shift-JIS, at most 39 bytes
    ClueTable rowans;
    ClueTable colans;
};

// Zero at program start, alive for the whole run.
extern Board board;

// Told of every cell a whole-board change visits, right after its change, so
// the caller can redraw the cells in the order they change.
using CellChanged = void (*)(int col, int row);

void clearcells(std::int16_t n);
void makecolclues();
void makerowclues();
void keepanswer();
std::int16_t checkanswer();  // 0 match, 1 mismatch
void invertcells(CellChanged changed = nullptr);
void erasecells(CellChanged changed = nullptr);
