#include "flow/showclues.h"

#include "board/board.h"
#include "screen/display.h"

void showclues()
{
    makecolclues(board);
    drawcolclues();
    makerowclues(board);
    drawrowclues();
}
