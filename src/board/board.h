// The puzzle board: the record every mode of tov and every companion program
// works on, and the rules on it that neither draw nor print.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace boards {

inline constexpr int MAXLINE = 80;  // columns and rows of the grid, lines of a clue table
inline constexpr int MAXCLUE = 20;  // slots of one clue line

enum CellState : std::uint8_t { EMPTY = 0, FILLED = 1, MARKED = 2 };

using ClueLine = std::array<std::uint8_t, MAXCLUE>;
using ClueTable = std::array<ClueLine, MAXLINE>;

inline constexpr int MAXAUTHOR = 39;  // bytes of the author text, its zero not counted
using AuthorText = std::array<char, MAXAUTHOR + 1>;

struct Board {
    std::int16_t cols;
    std::int16_t rows;
    // Indexed [column][row]. Cells outside cols x rows keep whatever was last
    // stored there and take no part in the clues.
    std::array<std::array<std::uint8_t, MAXLINE>, MAXLINE> cell;
    ClueTable rowclue;
    ClueTable colclue;
    AuthorText author;  // zero-ended Shift-JIS, at most 39 bytes
    ClueTable rowans;
    ClueTable colans;
};

// Told of every cell a whole-board change visits, right after its change, so
// the caller can redraw the cells in the order they change.
using CellChanged = void (*)(int col, int row);

// The rules work on the board they are given: tov's modes give them its one
// board (screen/theboard.h), the companion programs boards of their own.

// Empties the first n columns and rows of cells.
void clearcells(Board& grid, std::int16_t n, CellChanged changed = nullptr);
// The clue lists of the cells: the first MAXCLUE runs of each line.
void makecolclues(Board& grid);
void makerowclues(Board& grid);
// Keeps the clue lists as the answer that checkanswer compares with.
void keepanswer(Board& grid);
std::int16_t checkanswer(Board& grid);  // 0 match, 1 mismatch
void invertcells(Board& grid, CellChanged changed = nullptr);
void erasecells(Board& grid, CellChanged changed = nullptr);

// Stores `text` as an author: cut at MAXAUTHOR bytes, never inside a
// Shift-JIS double-byte character, and zero-ended.
void setauthor(AuthorText& author, std::string_view text);

}  // namespace boards
