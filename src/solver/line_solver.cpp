#include "solver/line_solver.h"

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
    clue.narrow = state < 64 && length <= 64;
    return clue;
}

namespace {

// The automaton's masks, in 64 bits when the line's states and cells fit
// them, which is most lines and halves the work of each step.
template <class M>
struct Steps {
    M runs, gaps, ends, accept;
};

template <class M>
Steps<M> stepsof(const LineClue& clue)
{
    return {static_cast<M>(clue.runs), static_cast<M>(clue.gaps), static_cast<M>(clue.ends), static_cast<M>(clue.accept)};
}

// One step forward: the states reachable after a cell that may be filled
// and/or empty.
template <class M>
inline M stepforward(const Steps<M>& clue, M states, bool canfill, bool canempty)
{
    M next = 0;
    if (canfill)
        next |= (states << 1) & clue.runs;
    if (canempty)
        next |= (states & clue.gaps) | ((states & clue.ends) << 1);
    return next;
}

// One step backward: the states from which a cell leads into `after`.
template <class M>
inline M stepbackward(const Steps<M>& clue, M after, bool canfill, bool canempty)
{
    M before = 0;
    if (canfill)
        before |= (after & clue.runs) >> 1;
    if (canempty) {
        M gaps = after & clue.gaps;
        before |= gaps | ((gaps >> 1) & clue.ends);
    }
    return before;
}

inline bool hasbit64(std::uint64_t m, int i) { return (m >> i & 1) != 0; }
inline bool hasbit64(Mask m, int i) { return hasbit(m, i); }

// Forward sweep into `forward`; false when the line cannot end in an
// accepting state.
template <class M>
bool sweepforward(const Steps<M>& clue, int n, M filled, M empty, M* forward)
{
    forward[0] = 1;
    for (int i = 0; i < n; ++i) {
        forward[i + 1] = stepforward(clue, forward[i], !hasbit64(empty, i), !hasbit64(filled, i));
        if (forward[i + 1] == 0)
            return false;
    }
    return (forward[n] & clue.accept) != 0;
}

template <class M>
bool solvewith(const Steps<M>& clue, int n, M& filled, M& empty)
{
    M forward[MAXSIDE + 1];
    if (!sweepforward(clue, n, filled, empty, forward))
        return false;
    M canbefilled = 0;
    M canbeempty = 0;
    M after = clue.accept;  // states at boundary i + 1 that can still reach the end
    for (int i = n - 1; i >= 0; --i) {
        bool canfill = !hasbit64(empty, i);
        bool canempty = !hasbit64(filled, i);
        M here = forward[i];
        if (canfill && ((here << 1) & clue.runs & after))
            canbefilled |= M(1) << i;
        if (canempty && (((here & clue.gaps) | ((here & clue.ends) << 1)) & after))
            canbeempty |= M(1) << i;
        after = stepbackward(clue, after, canfill, canempty) & here;
    }
    M line = n >= 64 && sizeof(M) == 8 ? ~M(0) : static_cast<M>(lowbits(n));
    filled = line & ~canbeempty;
    empty = line & ~canbefilled;
    return true;
}

}  // namespace

bool solveline(const LineClue& clue, Mask& filled, Mask& empty)
{
    if (!clue.fits)
        return false;
    if (clue.narrow) {
        auto smallfilled = static_cast<std::uint64_t>(filled);
        auto smallempty = static_cast<std::uint64_t>(empty);
        if (!solvewith(stepsof<std::uint64_t>(clue), clue.length, smallfilled, smallempty))
            return false;
        filled = smallfilled;
        empty = smallempty;
        return true;
    }
    return solvewith(stepsof<Mask>(clue), clue.length, filled, empty);
}

bool linestates(const LineClue& clue, Mask filled, Mask empty, StateLayers& layers)
{
    Steps<Mask> steps = stepsof<Mask>(clue);
    int n = clue.length;
    if (!clue.fits || !sweepforward(steps, n, filled, empty, layers.data()))
        return false;
    Mask after = layers[n] & clue.accept;
    layers[n] = after;
    for (int i = n - 1; i >= 0; --i) {
        after = stepbackward(steps, after, !hasbit(empty, i), !hasbit(filled, i)) & layers[i];
        layers[i] = after;
    }
    return true;
}
