// One line at a time: which cells every arrangement of its runs that agrees
// with the cells already known fills, and which it leaves empty.
//
// A line's clue is read as an automaton over its cells, one state per
// position in the pattern  0* 1^a 0+ 1^b ... 0*: a gap state before each run
// and after the last, and one state per cell of each run. A line that fits
// at all has at most two states more than cells, so the set of states an
// arrangement can be in fits a set of bits (bits.h) as its cells do, and a
// whole line is solved by a forward and a backward sweep of a few operations
// per cell, in one word for a line of up to 64 cells and states.
#pragma once

#include <array>
#include <vector>

#include "puzzles/puzzle.h"
#include "solver/bits.h"

namespace solver {

// The longest line, and so the largest board side, the solver takes.
inline constexpr int GRIDSIDE = 200;

// A line's cells, or its states, in the kind that holds the longest.
using Mask = Wide;

inline Mask lowbits(int n) { return lowbitsof<Mask>(n); }

// In which kind a line is solved: the smallest that holds its cells and its
// states.
enum class LineKind { word, pair, wide };

// The automaton's sets of one cell boundary, seen from a state `base`: bit
// j is state base + j.
struct StateWindow {
    Word runsnext = 0;  // a filled cell leads on: the next state is in a run
    Word gaps = 0;
    Word ends = 0;
};

struct LineClue {
    int length = 0;
    bool fits = true;  // false when the runs and their gaps need more cells than the line has
    Mask runs = 0;     // states inside a run: entered on a filled cell
    Mask gaps = 0;     // gap states: entered (or kept) on an empty cell
    Mask ends = 0;     // the last state of each run: left on an empty cell
    Mask accept = 0;   // states in which the line may end
    LineKind kind = LineKind::word;
    // With no cell known, nothing is settled: no run is longer than the
    // line's freedom (its length less the cells its runs and their gaps
    // need), so every cell is covered by some arrangement and left empty by
    // another.
    bool loose = false;
    // The line's length less the cells its runs and their gaps need. After
    // i cells an arrangement is in a state from i - freedom to i, so a line
    // of any length whose freedom is under 64 is solved in one word a
    // boundary, a window of states that moves along with the cells:
    // `windows` holds its sets for each base from 0 to the last.
    int freedom = 0;
    std::vector<StateWindow> windows;
};

// A line of at most GRIDSIDE cells.
LineClue makelineclue(const foreign::Runs& runs, int length);

// Narrows the known cells of one line (bit i for cell i) to what every
// arrangement agreeing with them has in common. False when none agrees.
// `M` is a Word, Pair or Wide that holds the line's cells.
template <class M>
bool solveline(const LineClue& clue, M& filled, M& empty);

// For each cell boundary 0..length, the states some agreeing arrangement
// passes through there.
using StateLayers = std::array<Mask, GRIDSIDE + 1>;
bool linestates(const LineClue& clue, Mask filled, Mask empty, StateLayers& layers);

}  // namespace solver
