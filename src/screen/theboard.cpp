#include "screen/theboard.h"

namespace screen {

boards::Board board{};

}  // namespace screen
