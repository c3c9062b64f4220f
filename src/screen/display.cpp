#include "screen/display.h"

#include "platform/graphics.h"
#include "screen/glyphs.h"
#include "screen/theboard.h"

namespace screen {

void gridlines(std::int16_t rows, std::int16_t cols)
{
    setcolor(GRIDCOLOUR);
    const int right = CELLSIZE * cols;
    const int bottom = CELLSIZE * rows;
    // Every fifth line, counted from the top left corner, is doubled.
    for (int i = 0; i <= rows; ++i) {
        line(0, CELLSIZE * i, right, CELLSIZE * i);
        if (i % 5 == 0)
            line(0, CELLSIZE * i + 1, right, CELLSIZE * i + 1);
    }
    for (int i = 0; i <= cols; ++i) {
        line(CELLSIZE * i, 0, CELLSIZE * i, bottom);
        if (i % 5 == 0)
            line(CELLSIZE * i + 1, 0, CELLSIZE * i + 1, bottom);
    }
}

void drawcell(std::int16_t colour, std::int16_t col, std::int16_t row)
{
    setfillstyle(SOLID_FILL, colour);
    bar(CELLSIZE * col + 2, CELLSIZE * row + 2, CELLSIZE * col + 6, CELLSIZE * row + 6);
}

void drawcells()
{
    for (int c = 0; c < board.cols; ++c)
        for (int r = 0; r < board.rows; ++r)
            drawcell(2 * board.cell[c][r], c, r);
}

void blankcells()
{
    for (int c = 0; c < board.cols; ++c)
        for (int r = 0; r < board.rows; ++r)
            drawcell(0, c, r);
}

namespace {

// Slot 0 always, then the slots up to the first 0 or the end of the line.
template <class Place>
void drawderived(const boards::ClueLine& list, Place place)
{
    int k = 0;
    do {
        place(list[k], k);
        ++k;
    } while (k < boards::MAXCLUE && list[k] != 0);
}

template <class Place>
void drawlisted(const boards::ClueLine& list, Place place)
{
    for (int k = 0; k < boards::MAXCLUE && list[k] != 0; ++k)
        place(list[k], k);
}

void rowblock(int n, int r, int k)
{
    drawnum(n, CELLSIZE * (board.cols + 1 + k), CELLSIZE * r);
}

void colblock(int n, int c, int k)
{
    drawnum(n, CELLSIZE * c, CELLSIZE * (board.rows + 1 + k));
}

}  // namespace

void drawcolclues()
{
    for (int c = 0; c < board.cols; ++c)
        drawderived(board.colclue[c], [c](int n, int k) { colblock(n, c, k); });
}

void drawrowclues()
{
    for (int r = 0; r < board.rows; ++r)
        drawderived(board.rowclue[r], [r](int n, int k) { rowblock(n, r, k); });
}

void drawfileclues()
{
    for (int r = 0; r < board.rows; ++r)
        drawlisted(board.rowclue[r], [r](int n, int k) { rowblock(n, r, k); });
    for (int c = 0; c < board.cols; ++c)
        drawlisted(board.colclue[c], [c](int n, int k) { colblock(n, c, k); });
}

void dimpalette()
{
    setrgbpalette(1, 0, 0, 8);
    setrgbpalette(2, 0, 8, 0);
    setrgbpalette(4, 8, 0, 0);
    setrgbpalette(7, 8, 8, 8);
}

}  // namespace screen
