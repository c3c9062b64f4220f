// Line solving remembered: probing solves the same line with the same known
// cells over and over, so recent answers are kept in a table indexed by a
// hash of the line and its cells, a newer answer taking an older one's slot.
// Lines of up to 64 cells, the most common, have a table of half-size slots,
// so that twice as many answers stay in the processor's caches.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/line_solver.h"

class LineCache {
public:
    // 2^bits slots in each table, made when first needed.
    explicit LineCache(int bits = 15);

    // As solveline, for the line numbered `line` (any number that tells the
    // puzzle's lines apart).
    bool solve(const LineClue& clue, int line, Mask& filled, Mask& empty);

private:
    template <typename Bits>
    struct Slot {
        Bits filled = 0;
        Bits empty = 0;
        Bits newfilled = 0;
        Bits newempty = 0;
        int line = -1;
        bool fits = false;
    };

    template <typename Bits>
    static bool lookup(std::vector<Slot<Bits>>& slots, int shift, const LineClue& clue, int line, Mask& filled,
                       Mask& empty);

    std::vector<Slot<std::uint64_t>> narrow_;
    std::vector<Slot<Mask>> wide_;
    int shift_;  // a hash's top bits pick the slot
};
