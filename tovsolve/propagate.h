// Line by line to a fixed point: every dirty line is solved, and the cells
// it settles make the crossing lines dirty.
#pragma once

#include "grid.h"

// False when some line has no arrangement left. Afterwards no line is dirty
// (on success); `linesolves` counts the lines solved.
bool propagate(const Model& model, Grid& grid, long& linesolves);
