// The clues of the picture on the board, derived from its cells and drawn
// below and beside it.
#pragma once

namespace flow {

void showclues();

}  // namespace flow
