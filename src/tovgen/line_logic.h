// How far line logic alone gets with a picture's clues: the measure tovgen
// steers by towards a hard puzzle. Its own small solver, apart from the
// solver's engine, which is built for speed rather than for this count.
#pragma once

#include "foreign/nonogram.h"

namespace tovgen {

// The cells that solving every row and column on its own, over and over
// until nothing changes, leaves open in the puzzle of the picture's clues;
// 0 for clues no picture fits.
int openafterlinelogic(const foreign::Picture& picture);

}  // namespace tovgen
