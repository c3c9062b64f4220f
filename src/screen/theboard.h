// tov's one board: the program-wide record its modes edit and its screen
// draws. It lives here, beside the drawing, so that only tov links it: the
// companion programs and the libraries under the screen work on boards they
// are given.
#pragma once

#include "board/board.h"

namespace screen {

// Zero at program start, alive for the whole run.
extern boards::Board board;

}  // namespace screen
