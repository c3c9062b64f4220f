// Line solving remembered: probing solves the same line with the same known
// cells over and over, so recent answers are kept in a table indexed by a
// hash of the line and its cells, a newer answer taking an older one's slot.
#pragma once

#include <cstdint>
#include <vector>

#include "line_solver.h"

class LineCache {
public:
    // 2^bits slots.
    explicit LineCache(int bits = 15);

    // As solveline, for the line numbered `line` (any number that tells the
    // puzzle's lines apart).
    bool solve(const LineClue& clue, int line, Mask& filled, Mask& empty);

private:
    struct Slot {
        Mask filled = 0;
        Mask empty = 0;
        Mask newfilled = 0;
        Mask newempty = 0;
        int line = -1;
        bool fits = false;
    };

    std::vector<Slot> slots_;
    int shift_;
};
