// tovsolve --fix: mending one picture file, telling what changed, and
// writing the mended picture.
#pragma once

#include "tovsolve/options.h"

namespace tovsolve {

// The program's exit status: 0 when the mended (or already unique) picture
// is written, else as for solving.
int mendrun(const Options& options);

}  // namespace tovsolve
