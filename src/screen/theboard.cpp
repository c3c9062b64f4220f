#include "screen/theboard.h"

Board board{};
