#include "flow/editloop.h"

#include "flow/messages.h"
#include "screen/console.h"
#include "screen/display.h"
#include "screen/mouse.h"
#include "screen/theboard.h"

namespace flow {

namespace {

void redrawcell(int col, int row) { screen::drawcell(2 * screen::board.cell[col][row], col, row); }

int lowercase(int key) { return key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key; }

void clickcell(std::int16_t mode, int col, int row)
{
    std::uint8_t& cell = screen::board.cell[col][row];
    cell = static_cast<std::uint8_t>((cell + 1) % (3 - mode));
    screen::mousehide();
    redrawcell(col, row);
    screen::mouseshow();
    // One change per press, however long the button is held.
    while (screen::leftup() == 0) {
    }
}

void takekey()
{
    switch (lowercase(screen::conkey())) {
    case 'c':
        say(boards::checkanswer(screen::board) == 0 ? MSG_MATCH : MSG_WRONG);
        break;
    case 'n':
        boards::erasecells(screen::board, redrawcell);  // the pointer stays shown
        break;
    case 'r':
        screen::mousehide();
        boards::invertcells(screen::board, redrawcell);
        screen::mouseshow();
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
        int col = screen::mousex() / screen::CELLSIZE;
        int row = screen::mousey() / screen::CELLSIZE;
        if (screen::leftup() == 0 && col >= 0 && row >= 0 && col < screen::board.cols && row < screen::board.rows)
            clickcell(mode, col, row);
        if (screen::conkeywaiting())
            takekey();
        if (screen::rightup() == 0)
            done = true;
    }
    screen::mousehide();
}

}  // namespace flow
