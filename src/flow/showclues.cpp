#include "flow/showclues.h"

#include "board/board.h"
#include "screen/display.h"

void showclues()
{
    makecolclues();
    drawcolclues();
    makerowclues();
    drawrowclues();
}
