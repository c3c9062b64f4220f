// tovprint's run: what is printed (the puzzle files named, a screen named,
// or what tov names in TOV_PUZZLE and TOV_SCREEN) and how (pages, or the
// book as a web page).
#pragma once

#include "tovprint/options.h"

namespace tovprint {

// The program's exit status: 0 once the pages or the web page are delivered,
// else 1.
int print_run(const Options& options);

}  // namespace tovprint
