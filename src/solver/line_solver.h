// One line at a time: which cells every arrangement of its runs that agrees
// with the cells already known fills, and which it leaves empty.
//
// A line's clue is read as an automaton over its cells, one state per
// position in the pattern  0* 1^a 0+ 1^b ... 0*: a gap state before each run
// and after the last, and one state per cell of each run. The set of states
// an arrangement can be in fits one 128-bit mask (a line that fits at all has
// at most 82 states), so a whole line is solved by a forward and a backward
// sweep of a few mask operations per cell.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "puzzles/puzzle.h"

using Mask = unsigned __int128;

inline Mask lowbits(int n) { return n >= 128 ? ~Mask(0) : (Mask(1) << n) - 1; }
inline bool hasbit(Mask m, int i) { return (m >> i & 1) != 0; }
inline int popcount(Mask m)
{
    return std::popcount(static_cast<std::uint64_t>(m)) + std::popcount(static_cast<std::uint64_t>(m >> 64));
}
inline int lowestbit(Mask m)
{
    auto low = static_cast<std::uint64_t>(m);
    return low ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<std::uint64_t>(m >> 64));
}

struct LineClue {
    int length = 0;
    bool fits = true;  // false when the runs and their gaps need more cells than the line has
    Mask runs = 0;     // states inside a run: entered on a filled cell
    Mask gaps = 0;     // gap states: entered (or kept) on an empty cell
    Mask ends = 0;     // the last state of each run: left on an empty cell
    Mask accept = 0;   // states in which the line may end
    bool narrow = false;  // states and cells fit 64 bits
};

LineClue makelineclue(const Runs& runs, int length);

// Narrows the known cells of one line (bit i for cell i) to what every
// arrangement agreeing with them has in common. False when none agrees.
bool solveline(const LineClue& clue, Mask& filled, Mask& empty);

// For each cell boundary 0..length, the states some agreeing arrangement
// passes through there.
using StateLayers = std::array<Mask, MAXSIDE + 1>;
bool linestates(const LineClue& clue, Mask filled, Mask empty, StateLayers& layers);
