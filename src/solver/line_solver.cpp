#include "solver/line_solver.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace solver {

LineClue makelineclue(const foreign::Runs& runs, int length)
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
        clue.gaps |= onebit<Mask>(state++);
        for (int t = 0; t < run; ++t)
            clue.runs |= onebit<Mask>(state++);
        clue.ends |= onebit<Mask>(state - 1);
    }
    clue.gaps |= onebit<Mask>(state);
    clue.accept = onebit<Mask>(state);
    if (!runs.empty())
        clue.accept |= onebit<Mask>(state - 1);
    // `state` is the highest state; the states and the cells must fit.
    int widest = std::max(state + 1, length);
    clue.kind = widest <= 64 ? LineKind::word : widest <= 128 ? LineKind::pair : LineKind::wide;
    clue.freedom = length - need;
    clue.loose = !runs.empty() && *std::max_element(runs.begin(), runs.end()) <= clue.freedom;
    if (clue.kind != LineKind::word && !runs.empty() && clue.freedom < 64)
        for (int base = 0; base <= need; ++base) {
            auto window = [&](const Mask& states, int from) {
                Word bits = 0;
                for (int j = 0; j < 64 && from + j <= state; ++j)
                    if (hasbit(states, from + j))
                        bits |= Word(1) << j;
                return bits;
            };
            clue.windows.push_back({window(clue.runs, base + 1), window(clue.gaps, base), window(clue.ends, base)});
        }
    return clue;
}

namespace {

// The automaton's masks in the kind a line is solved in.
template <class M>
struct Steps {
    M runs, gaps, ends, accept;
};

template <class M>
Steps<M> stepsof(const LineClue& clue)
{
    return {cut<M>(clue.runs), cut<M>(clue.gaps), cut<M>(clue.ends), cut<M>(clue.accept)};
}

// One step forward: the states reachable after a cell that may be filled
// and/or empty.
template <class M>
inline M stepforward(const Steps<M>& clue, const M& states, bool canfill, bool canempty)
{
    M next = 0;
    if (canfill)
        next |= up1(states) & clue.runs;
    if (canempty)
        next |= (states & clue.gaps) | up1(states & clue.ends);
    return next;
}

// One step backward: the states from which a cell leads into `after`.
template <class M>
inline M stepbackward(const Steps<M>& clue, const M& after, bool canfill, bool canempty)
{
    M before = 0;
    if (canfill)
        before |= down1(after & clue.runs);
    if (canempty) {
        M gaps = after & clue.gaps;
        before |= gaps | (down1(gaps) & clue.ends);
    }
    return before;
}

// Forward sweep into `forward`; false when the line cannot end in an
// accepting state.
template <class M, class C>
bool sweepforward(const Steps<M>& clue, int n, const C& filled, const C& empty, M* forward)
{
    forward[0] = 1;
    for (int i = 0; i < n; ++i) {
        forward[i + 1] = stepforward(clue, forward[i], !hasbit(empty, i), !hasbit(filled, i));
        if (!forward[i + 1])
            return false;
    }
    return static_cast<bool>(forward[n] & clue.accept);
}

// The line solved with states and cells in M.
template <class M>
bool solvewith(const Steps<M>& clue, int n, M& filled, M& empty)
{
    M forward[GRIDSIDE + 1];
    if (!sweepforward(clue, n, filled, empty, forward))
        return false;
    M canbefilled = 0;
    M canbeempty = 0;
    M after = clue.accept;  // states at boundary i + 1 that can still reach the end
    for (int i = n - 1; i >= 0; --i) {
        bool canfill = !hasbit(empty, i);
        bool canempty = !hasbit(filled, i);
        const M& here = forward[i];
        setbitif(canbefilled, i, canfill && (up1(here) & clue.runs & after));
        setbitif(canbeempty, i, canempty && (((here & clue.gaps) | up1(here & clue.ends)) & after));
        after = stepbackward(clue, after, canfill, canempty) & here;
    }
    M line = lowbitsof<M>(n);
    filled = line & ~canbeempty;
    empty = line & ~canbefilled;
    return true;
}

// The same in one word without a branch on the cells: each cell's two
// values are masks of all or no bits, so that the processor never guesses
// which of them a cell allows.
//
// Every state is a run's cell or a gap, so the sweeps need no more sets:
// after a cell, a run state was reached by filling it and a gap state by
// leaving it empty. Forward, a state s leads on to s + 1 (a run's next cell,
// a run begun from a gap, or the gap after a run's end) and a gap also to
// itself. Backward, the states that some arrangement passes through after a
// cell (reached from the start and leading to the end) tell at once what
// the cell can be: filled when a run state is among them, empty when a gap
// is; and they came from s - 1, or a gap from itself.
//
// Only the open cells need what they can be: the forward sweep stops at the
// last open cell, the known cells after it are swept backward alone (a
// state after a filled cell is a run's, after an empty one a gap), and the
// backward sweep with the forward sets stops at the first open cell.
bool solveword(const Steps<Word>& clue, int n, Word& filled, Word& empty)
{
    const Word line = lowbitsof<Word>(n);
    const Word open = line & ~(filled | empty);
    const int first = open ? std::countr_zero(open) : n;  // the first open cell
    const int end = open ? 64 - std::countl_zero(open) : n;  // after the last one
    Word forward[65];
    forward[0] = 1;
    const Word runs = clue.runs;
    const Word gaps = clue.gaps;
    for (int i = 0; i < end; ++i) {
        const Word fill = (empty >> i & 1) - 1;  // every bit when the cell may be filled
        const Word gap = (filled >> i & 1) - 1;
        const Word states = forward[i];
        const Word on = states << 1;
        const Word next = (on & runs & fill) | ((on | states) & gaps & gap);
        if (!next)
            return false;
        forward[i + 1] = next;
    }
    Word after = clue.accept;
    for (int i = n - 1; i >= end; --i) {
        after &= hasbit(filled, i) ? runs : gaps;
        after = (after >> 1) | (after & gaps);
    }
    after &= forward[end];
    if (!after)
        return false;
    const Word known = line & ~(lowbitsof<Word>(end) & ~lowbitsof<Word>(first));
    Word canbefilled = filled & known;
    Word canbeempty = empty & known;
    for (int i = end - 1; i >= first; --i) {
        const Word kept = after & gaps;
        canbefilled |= Word((after & runs) != 0) << i;
        canbeempty |= Word(kept != 0) << i;
        after = ((after >> 1) | kept) & forward[i];
    }
    filled = line & ~canbeempty;
    empty = line & ~canbefilled;
    return true;
}

// The line solved with its states in a window of one word that moves along
// the cells, for cells held in C. The window at boundary i starts at state
// i - freedom (0 while that is negative), and moves on by one state a cell
// from there.
template <class C>
bool solvewindowed(const LineClue& clue, C& filled, C& empty)
{
    const int n = clue.length;
    const int f = clue.freedom;
    auto base = [&](int i) { return i > f ? i - f : 0; };
    Word forward[GRIDSIDE + 1];
    forward[0] = 1;
    for (int i = 0; i < n; ++i) {
        const StateWindow& w = clue.windows[base(i)];
        const Word here = forward[i];
        const Word fill = Word(hasbit(empty, i)) - 1;  // every bit when the cell may be filled
        const Word gap = Word(hasbit(filled, i)) - 1;
        const Word moves = here & ((w.runsnext & fill) | (w.ends & gap));  // states that go on to the next one
        const Word stays = here & w.gaps & gap;                          // gap states kept
        // Seen from the next boundary's base, a state kept moves down one
        // bit when the window moves on, and a state that goes on stays put.
        const Word next = base(i + 1) > base(i) ? moves | stays >> 1 : moves << 1 | stays;
        if (!next)
            return false;
        forward[i + 1] = next;
    }
    // The window at the end starts at the last run's last state, after
    // which only the closing gap comes.
    Word after = forward[n] & 0b11;
    if (!after)
        return false;
    C canbefilled = 0;
    C canbeempty = 0;
    for (int i = n - 1; i >= 0; --i) {
        const StateWindow& w = clue.windows[base(i)];
        const Word here = forward[i];
        const bool moved = base(i + 1) > base(i);
        // `after` seen from this boundary's base: the states whose next
        // state, and the states that kept, lie in it.
        const Word nextin = moved ? after : after >> 1;
        const Word keptin = moved ? after << 1 : after;
        const Word fill = Word(hasbit(empty, i)) - 1;
        const Word gap = Word(hasbit(filled, i)) - 1;
        const Word fills = here & w.runsnext & nextin & fill;
        const Word gaps = ((here & w.ends & nextin) | (here & w.gaps & keptin)) & gap;
        setbitif(canbefilled, i, fills != 0);
        setbitif(canbeempty, i, gaps != 0);
        after = fills | gaps;
    }
    const C line = lowbitsof<C>(n);
    filled = line & ~canbeempty;
    empty = line & ~canbefilled;
    return true;
}

// In the kind K the line's kind names, for cells held in M: a line of up
// to 64 cells may have a state or two more than 64.
template <class K, class M>
bool solvein(const LineClue& clue, M& filled, M& empty)
{
    K kindfilled = cut<K>(filled);
    K kindempty = cut<K>(empty);
    if (!clue.windows.empty()) {
        if (!solvewindowed(clue, kindfilled, kindempty))
            return false;
    } else if constexpr (std::is_same_v<K, Word>) {
        if (!solveword(stepsof<Word>(clue), clue.length, kindfilled, kindempty))
            return false;
    } else if (!solvewith(stepsof<K>(clue), clue.length, kindfilled, kindempty))
        return false;
    filled = cut<M>(kindfilled);
    empty = cut<M>(kindempty);
    return true;
}

}  // namespace

template <class M>
bool solveline(const LineClue& clue, M& filled, M& empty)
{
    if (!clue.fits)
        return false;
    switch (clue.kind) {
    case LineKind::word: return solvein<Word>(clue, filled, empty);
    case LineKind::pair: return solvein<Pair>(clue, filled, empty);
    case LineKind::wide: return solvein<Wide>(clue, filled, empty);
    }
    return false;
}

template bool solveline(const LineClue&, Word&, Word&);
template bool solveline(const LineClue&, Pair&, Pair&);
template bool solveline(const LineClue&, Wide&, Wide&);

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

}  // namespace solver
