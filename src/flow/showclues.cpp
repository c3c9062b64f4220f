#include "flow/showclues.h"

#include "screen/display.h"
#include "screen/theboard.h"

void showclues()
{
    makecolclues(board);
    drawcolclues();
    makerowclues(board);
    drawrowclues();
}
