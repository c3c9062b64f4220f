// Where the user works on the board: left clicks cycle cells, keys c, n and r
// check, erase and invert, the right button ends.
#pragma once

#include <cstdint>

namespace flow {

// mode 1 (new and edit): cells cycle EMPTY, FILLED; mode 0 (play): EMPTY,
// FILLED, MARKED. The pointer is shown on entry and hidden on return.
void editloop(std::int16_t mode);

}  // namespace flow
