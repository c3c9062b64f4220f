// Pictures that look drawn: random cells smoothed a few rounds by the
// majority of their neighbours, which leaves connected shapes with smooth
// edges instead of noise.
#pragma once

#include "foreign/nonogram.h"
#include "tovgen/random.h"

namespace tovgen {

struct Look {
    int width = 20;
    int height = 15;
    int density = 500000;    // millionths of the cells filled before smoothing
    bool symmetric = false;  // the right half mirrors the left
};

Picture drawpicture(const Look& look, Random& random);
// The cell mirrored from (row, col) across the picture's middle column.
int mirrorcol(const Picture& picture, int col);

}  // namespace tovgen
