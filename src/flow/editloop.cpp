#include "flow/editloop.h"

#include "flow/messages.h"
#include "screen/console.h"
#include "screen/display.h"
#include "screen/mouse.h"
#include "screen/theboard.h"

namespace {

void redrawcell(int col, int row) { drawcell(2 * board.cell[col][row], col, row); }

int lowercase(int key) { return key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key; }

void clickcell(std::int16_t mode, int col, int row)
{
    std::uint8_t& cell = board.cell[col][row];
    cell = static_cast<std::uint8_t>((cell + 1) % (3 - mode));
    mousehide();
    redrawcell(col, row);
    mouseshow();
    // One change per press, however long the button is held.
    while (leftup() == 0) {
    }
}

void takekey()
{
    switch (lowercase(conkey())) {
    case 'c':
        say(checkanswer(board) == 0 ? MSG_MATCH : MSG_WRONG);
        break;
    case 'n':
        erasecells(board, redrawcell);  // the pointer stays shown
        break;
    case 'r':
        mousehide();
        invertcells(board, redrawcell);
        mouseshow();
        break;
    default:
        break;
    }
}

}  // namespace

void editloop(std::int16_t mode)
{
    bool done = false;
    while (!done) {
        int col = mousex() / CELLSIZE;
        int row = mousey() / CELLSIZE;
        if (leftup() == 0 && col >= 0 && row >= 0 && col < board.cols && row < board.rows)
            clickcell(mode, col, row);
        if (conkeywaiting())
            takekey();
        if (rightup() == 0)
            done = true;
    }
    mousehide();
}
