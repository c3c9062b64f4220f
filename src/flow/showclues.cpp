#include "flow/showclues.h"

#include "screen/display.h"
#include "screen/theboard.h"

namespace flow {

void showclues()
{
    boards::makecolclues(screen::board);
    screen::drawcolclues();
    boards::makerowclues(screen::board);
    screen::drawrowclues();
}

}  // namespace flow
