#include "icon_layout.h"

#include <algorithm>

#include "screen/glyphs.h"
#include "screen/theboard.h"

namespace {

// The numbers shown for a derived clue line: slot 0 always (an empty line
// shows its 0), then the slots up to the first 0, as the screen shows them.
int shownnumbers(const boards::ClueLine& line)
{
    int k = 1;
    while (k < boards::MAXCLUE && line[k] != 0)
        ++k;
    return k;
}

int longest(const boards::ClueTable& table, int lines)
{
    int most = 0;
    for (int i = 0; i < lines; ++i)
        most = std::max(most, shownnumbers(table[i]));
    return most;
}

void add(std::vector<IconRect>& rects, int x, int y, int w, int h, IconColour colour)
{
    rects.push_back({x, y, w, h, colour});
}

// The grid as the screen draws it: a line a unit wide at every cell edge,
// every fifth doubled.
void gridlines(std::vector<IconRect>& rects, int x0, int y0)
{
    const int right = ICON_CELL * screen::board.cols;
    const int bottom = ICON_CELL * screen::board.rows;
    for (int i = 0; i <= screen::board.rows; ++i)
        add(rects, x0, y0 + ICON_CELL * i, right + 1, i % 5 == 0 ? 2 : 1, ICON_GRID);
    for (int i = 0; i <= screen::board.cols; ++i)
        add(rects, x0 + ICON_CELL * i, y0, i % 5 == 0 ? 2 : 1, bottom + 1, ICON_GRID);
}

// A clue number's glyph, its lit pixels merged into runs along each row.
void glyph(std::vector<IconRect>& rects, int n, int x, int y)
{
    const screen::Glyph& pattern = screen::numpat[n];
    for (int row = 0; row < ICON_CELL; ++row)
        for (int col = 0; col < ICON_CELL;) {
            if (!(pattern[row] & (0x80 >> col))) {
                ++col;
                continue;
            }
            int run = 1;
            while (col + run < ICON_CELL && (pattern[row] & (0x80 >> (col + run))))
                ++run;
            add(rects, x + col, y + row, run, 1, ICON_CLUE);
            col += run;
        }
}

void clue(std::vector<IconRect>& rects, IconDetail detail, int n, int x, int y)
{
    if (detail == IconDetail::blocks)
        add(rects, x, y, ICON_CELL, ICON_CELL, ICON_CLUE_BLOCK);
    else
        glyph(rects, n, x, y);
}

}  // namespace

bool iconrects(IconDetail detail, std::vector<IconRect>& rects, std::string& error)
{
    screen::makenumpat();
    boards::makerowclues(screen::board);
    boards::makecolclues(screen::board);
    // Row clues begin a cell to the right of the board and column clues a
    // cell below it, as on the screen.
    const int wide = screen::board.cols + 1 + longest(screen::board.rowclue, screen::board.rows);
    const int high = screen::board.rows + 1 + longest(screen::board.colclue, screen::board.cols);
    if (wide + 2 > ICON_CELLS || high + 2 > ICON_CELLS) {
        error = "the picture and its clues take " + std::to_string(wide) + " x " + std::to_string(high) +
                " cells; the icon has room for " + std::to_string(ICON_CELLS - 2) + " x " +
                std::to_string(ICON_CELLS - 2);
        return false;
    }
    // Centred in whole cells, so that every edge falls on a pixel at each
    // size that is a multiple of the canvas's cells.
    const int x0 = ICON_CELL * ((ICON_CELLS - wide) / 2);
    const int y0 = ICON_CELL * ((ICON_CELLS - high) / 2);

    rects.clear();
    if (detail == IconDetail::screen)
        gridlines(rects, x0, y0);
    for (int c = 0; c < screen::board.cols; ++c)
        for (int r = 0; r < screen::board.rows; ++r) {
            const int x = x0 + ICON_CELL * c;
            const int y = y0 + ICON_CELL * r;
            // Odd states count as filled, as in the clues.
            const bool filled = screen::board.cell[c][r] & 1;
            if (detail == IconDetail::blocks)
                add(rects, x, y, ICON_CELL, ICON_CELL, filled ? ICON_FILLED : ICON_EMPTY_BLOCK);
            else if (filled)
                add(rects, x + 2, y + 2, 5, 5, ICON_FILLED);
        }
    for (int r = 0; r < screen::board.rows; ++r)
        for (int k = 0; k < shownnumbers(screen::board.rowclue[r]); ++k)
            clue(rects, detail, screen::board.rowclue[r][k], x0 + ICON_CELL * (screen::board.cols + 1 + k), y0 + ICON_CELL * r);
    for (int c = 0; c < screen::board.cols; ++c)
        for (int k = 0; k < shownnumbers(screen::board.colclue[c]); ++k)
            clue(rects, detail, screen::board.colclue[c][k], x0 + ICON_CELL * c, y0 + ICON_CELL * (screen::board.rows + 1 + k));
    return true;
}
