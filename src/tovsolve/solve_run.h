// tovsolve's run: every puzzle named, solved, its verdict told in the order
// the command line names them, and with -o the solution written.
#pragma once

#include "tovsolve/options.h"

namespace tovsolve {

// The program's exit status, as RunStatus gives it.
int solverun(const Options& options);

}  // namespace tovsolve
