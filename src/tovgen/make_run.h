// tovgen's run: the puzzles the command line asks for, made, written and
// told of in their order.
#pragma once

#include "tovgen/options.h"

namespace tovgen {

// The program's exit status: 0 when every puzzle is written, else 1.
int makerun(const Options& options);

}  // namespace tovgen
