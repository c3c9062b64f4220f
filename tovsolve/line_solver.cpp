#include "line_solver.h"

#include <numeric>

LineClue makelineclue(const Runs& runs, int length)
{
    LineClue clue;
    clue.length = length;
    int need = std::accumulate(runs.begin(), runs.end(), 0) + static_cast<int>(runs.size()) - 1;
    if (!runs.empty() && need > length) {
        clue.fits = false;
        return clue;
    }
    int state = 0;
    for (int run : runs) {
        clue.gaps |= Mask(1) << state++;
        for (int t = 0; t < run; ++t)
            clue.runs |= Mask(1) << state++;
        clue.ends |= Mask(1) << (state - 1);
    }
    clue.gaps |= Mask(1) << state;
    clue.accept = Mask(1) << state;
    if (!runs.empty())
        clue.accept |= Mask(1) << (state - 1);
    return clue;
}

namespace {

// One step forward: the states reachable after a cell that may be filled
// and/or empty.
inline Mask stepforward(const LineClue& clue, Mask states, bool canfill, bool canempty)
{
    Mask next = 0;
    if (canfill)
        next |= (states << 1) & clue.runs;
    if (canempty)
        next |= (states & clue.gaps) | ((states & clue.ends) << 1);
    return next;
}

// One step backward: the states from which a cell leads into `after`.
inline Mask stepbackward(const LineClue& clue, Mask after, bool canfill, bool canempty)
{
    Mask before = 0;
    if (canfill)
        before |= (after & clue.runs) >> 1;
    if (canempty) {
        Mask gaps = after & clue.gaps;
        before |= gaps | ((gaps >> 1) & clue.ends);
    }
    return before;
}

// Forward sweep into `forward`; false when the line cannot end in an
// accepting state.
bool sweepforward(const LineClue& clue, Mask filled, Mask empty, StateLayers& forward)
{
    int n = clue.length;
    forward[0] = 1;
    for (int i = 0; i < n; ++i) {
        forward[i + 1] = stepforward(clue, forward[i], !hasbit(empty, i), !hasbit(filled, i));
        if (forward[i + 1] == 0)
            return false;
    }
    return (forward[n] & clue.accept) != 0;
}

}  // namespace

bool solveline(const LineClue& clue, Mask& filled, Mask& empty)
{
    if (!clue.fits)
        return false;
    StateLayers forward;
    if (!sweepforward(clue, filled, empty, forward))
        return false;
    int n = clue.length;
    Mask canbefilled = 0;
    Mask canbeempty = 0;
    Mask after = clue.accept;  // states at boundary i + 1 that can still reach the end
    for (int i = n - 1; i >= 0; --i) {
        bool canfill = !hasbit(empty, i);
        bool canempty = !hasbit(filled, i);
        Mask here = forward[i];
        if (canfill && ((here << 1) & clue.runs & after))
            canbefilled |= Mask(1) << i;
        if (canempty && (((here & clue.gaps) | ((here & clue.ends) << 1)) & after))
            canbeempty |= Mask(1) << i;
        after = stepbackward(clue, after, canfill, canempty) & here;
    }
    Mask line = lowbits(n);
    filled = line & ~canbeempty;
    empty = line & ~canbefilled;
    return true;
}

bool linestates(const LineClue& clue, Mask filled, Mask empty, StateLayers& layers)
{
    if (!clue.fits || !sweepforward(clue, filled, empty, layers))
        return false;
    int n = clue.length;
    Mask after = layers[n] & clue.accept;
    layers[n] = after;
    for (int i = n - 1; i >= 0; --i) {
        after = stepbackward(clue, after, !hasbit(empty, i), !hasbit(filled, i)) & layers[i];
        layers[i] = after;
    }
    return true;
}
