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

foreign::Picture drawpicture(const Look& look, Random& random);
// A picture and not a speck: at least a fifth of its cells filled, and a
// filled cell in at least half of its rows and half of its columns.
bool fillsenough(const foreign::Picture& picture);
// The cell mirrored from (row, col) across the picture's middle column.
int mirrorcol(const foreign::Picture& picture, int col);

}  // namespace tovgen
