#include "board/board.h"

#include "system/encoding.h"

namespace boards {

void clearcells(Board& grid, std::int16_t n, CellChanged changed)
{
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r) {
            grid.cell[c][r] = EMPTY;
            if (changed)
                changed(c, r);
        }
}

namespace {

// Walks `length` cells given by `at`, storing the first MAXCLUE runs of odd
// cells into `line` and zeroing the slots after the last run.
template <class CellAt>
void deriveline(ClueLine& line, int length, CellAt at)
{
    int k = 0;
    int run = 0;
    auto endrun = [&] {
        if (run > 0) {
            if (k < MAXCLUE)
                line[k] = static_cast<std::uint8_t>(run);
            ++k;
            run = 0;
        }
    };
    for (int i = 0; i < length; ++i) {
        if (at(i) & 1)
            ++run;
        else
            endrun();
    }
    endrun();  // the end of the line ends the last run, whatever lies beyond
    for (; k < MAXCLUE; ++k)
        line[k] = 0;
}

// Copies a list up to and including its terminating 0 (all slots when full).
void copylist(ClueLine& to, const ClueLine& from)
{
    for (int k = 0; k < MAXCLUE; ++k) {
        to[k] = from[k];
        if (from[k] == 0)
            break;
    }
}

bool samelist(const ClueLine& derived, const ClueLine& answer)
{
    for (int k = 0; k < MAXCLUE; ++k) {
        if (derived[k] != answer[k])
            return false;
        if (answer[k] == 0)
            break;
    }
    return true;
}

}  // namespace

void makecolclues(Board& grid)
{
    for (int c = 0; c < grid.cols; ++c)
        deriveline(grid.colclue[c], grid.rows, [&grid, c](int r) { return grid.cell[c][r]; });
}

void makerowclues(Board& grid)
{
    for (int r = 0; r < grid.rows; ++r)
        deriveline(grid.rowclue[r], grid.cols, [&grid, r](int c) { return grid.cell[c][r]; });
}

void keepanswer(Board& grid)
{
    for (int r = 0; r < grid.rows; ++r)
        copylist(grid.rowans[r], grid.rowclue[r]);
    for (int c = 0; c < grid.cols; ++c)
        copylist(grid.colans[c], grid.colclue[c]);
}

std::int16_t checkanswer(Board& grid)
{
    makerowclues(grid);
    makecolclues(grid);
    bool differs = false;
    for (int r = 0; r < grid.rows; ++r)
        differs |= !samelist(grid.rowclue[r], grid.rowans[r]);
    for (int c = 0; c < grid.cols; ++c)
        differs |= !samelist(grid.colclue[c], grid.colans[c]);
    return differs ? 1 : 0;
}

namespace {

template <class Change>
void visitboard(Board& grid, CellChanged changed, Change change)
{
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.cols; ++c) {
            auto& cell = grid.cell[c][r];
            cell = change(cell);
            if (changed)
                changed(c, r);
        }
}

}  // namespace

void invertcells(Board& grid, CellChanged changed)
{
    visitboard(grid, changed, [](std::uint8_t s) { return static_cast<std::uint8_t>((s + 1) % 2); });
}

void erasecells(Board& grid, CellChanged changed)
{
    visitboard(grid, changed, [](std::uint8_t) { return std::uint8_t{EMPTY}; });
}

void setauthor(AuthorText& author, std::string_view text)
{
    std::size_t kept = 0;
    while (kept < text.size()) {
        bool pair = plat::sjis_lead(static_cast<unsigned char>(text[kept])) && kept + 1 < text.size();
        std::size_t next = kept + (pair ? 2 : 1);
        if (next > MAXAUTHOR)
            break;
        kept = next;
    }
    author.fill('\0');
    text.copy(author.data(), kept);
}

}  // namespace boards
