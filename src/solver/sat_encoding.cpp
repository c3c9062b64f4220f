#include "solver/sat_encoding.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace solver {

namespace {

constexpr int TRUE = INT_MAX;
constexpr int FALSE = -INT_MAX;
constexpr int MAXSTATES = GRIDSIDE + 2;  // a line that fits has at most this many

class LineClauses {
public:
    LineClauses(const LineClue& clue, const StateLayers& layers, int& nextvar) : layers_(layers), nextvar_(nextvar)
    {
        int n = clue.length;
        // States at a boundary lie between the lowest and highest reachable
        // one; "at least q" is a constant outside that range.
        for (int i = 0; i <= n; ++i) {
            low_[i] = lowestbit(layers[i]);
            high_[i] = highestbit(layers[i]);
        }
        // Each state's run: the first state of the run it is in or just past,
        // and how many cells after that run's start it is entered.
        int states = highestbit(clue.gaps) + 1;
        stride_ = states;
        int start = 0;
        for (int q = 0; q < states; ++q) {
            if (hasbit(clue.runs, q) && (q == 0 || hasbit(clue.gaps, q - 1)))
                start = q;
            runstart_[q] = start;
            shift_[q] = q - start;
        }
        var_.assign(static_cast<std::size_t>((n + 1) * states), 0);
    }

    // "The state after i cells is q or later", a variable or a constant.
    int atleast(int i, int q)
    {
        if (q <= low_[i])
            return TRUE;
        if (q > high_[i])
            return FALSE;
        int start = runstart_[q];
        int when = i - shift_[q];
        if (when < 0 || start > high_[when])
            return FALSE;
        if (start <= low_[when])
            return TRUE;
        int& var = var_[static_cast<std::size_t>(when * stride_ + start)];
        if (!var)
            var = nextvar_++;
        return var;
    }

    void clause(std::initializer_list<int> literals)
    {
        // In order, each literal once; a clause with both x and -x always holds.
        std::array<int, 4> c{};
        int size = 0;
        for (int literal : literals) {
            if (literal == TRUE)
                return;
            if (literal == FALSE)
                continue;
            bool twice = false;
            for (int k = 0; k < size; ++k) {
                if (c[k] == -literal)
                    return;
                twice = twice || c[k] == literal;
            }
            if (twice)
                continue;
            int at = size++;
            for (; at > 0 && c[at - 1] > literal; --at)
                c[at] = c[at - 1];
            c[at] = literal;
        }
        // Packed into one key, so that alike clauses sort together.
        Key key = 0;
        for (int k = 0; k < size; ++k)
            key |= Key(static_cast<std::uint32_t>(c[k])) << (32 * k);
        clauses_.push_back(key);
    }

    // Appends the clauses, each once: shifted statements make many of them
    // alike.
    void appendto(std::vector<int>& clauses)
    {
        std::sort(clauses_.begin(), clauses_.end());
        clauses_.erase(std::unique(clauses_.begin(), clauses_.end()), clauses_.end());
        for (Key key : clauses_) {
            for (; key; key >>= 32)
                clauses.push_back(static_cast<std::int32_t>(static_cast<std::uint32_t>(key)));
            clauses.push_back(0);
        }
    }

    bool startsrun(int q) const { return q > 0 && q < stride_ && shift_[q] == 0; }
    bool reachable(int i, int q) const { return hasbit(layers_[i], q); }
    int low(int i) const { return low_[i]; }
    int high(int i) const { return high_[i]; }

private:
    using Key = unsigned __int128;

    const StateLayers& layers_;
    int& nextvar_;
    int low_[GRIDSIDE + 1];
    int high_[GRIDSIDE + 1];
    int runstart_[MAXSTATES];
    int shift_[MAXSTATES];
    int stride_ = 0;
    std::vector<int> var_;  // by boundary and run start; 0 until first used
    std::vector<Key> clauses_;
};

}  // namespace

bool encodeline(std::vector<int>& clauses, const LineClue& clue, Mask filled, Mask empty, const int* cellvar,
                int& nextvar)
{
    StateLayers layers;
    if (!linestates(clue, filled, empty, layers))
        return false;
    int n = clue.length;
    LineClauses out(clue, layers, nextvar);
    for (int i = 0; i <= n; ++i)
        for (int q = out.low(i); q <= out.high(i); ++q) {
            int here = out.atleast(i, q);
            int later = out.atleast(i, q + 1);
            // The order: "q + 1 or later" is also "q or later". From the gap
            // before a run to the run, "never up by more than one" below
            // already says it, one cell earlier.
            if (!out.startsrun(q + 1))
                out.clause({-later, here});
            // A state no arrangement passes through here.
            if (!out.reachable(i, q))
                out.clause({-here, later});
        }
    for (int i = 0; i < n; ++i) {
        int x = cellvar[i];
        for (int q = out.low(i); q <= out.high(i); ++q) {
            // in: the state after i cells is exactly q.
            int in = out.atleast(i, q);
            int beyond = out.atleast(i, q + 1);
            // The state never goes down, nor up by more than one.
            out.clause({-in, out.atleast(i + 1, q)});
            out.clause({-out.atleast(i + 1, q + 2), beyond});
            int up = out.atleast(i + 1, q + 1);
            if (hasbit(clue.gaps, q)) {
                // From a gap an empty cell stays and a filled one starts the
                // next run. The second takes no clause: the state never goes
                // down and a gap state entered leaves the cell empty, so a
                // filled cell already moves it on. Only a gap that must be
                // left here needs the cell filled.
                if (up == TRUE)
                    out.clause({-in, beyond, x});
            } else {
                // Inside a run the state moves on. That the run's last state
                // is left by an empty cell follows, as above, from the gap
                // state it enters.
                out.clause({-in, beyond, up});
            }
        }
        // A gap state entered leaves the cell empty.
        for (int q = out.low(i + 1); q <= out.high(i + 1); ++q) {
            if (hasbit(clue.runs, q))
                continue;
            int in = out.atleast(i + 1, q);
            int beyond = out.atleast(i + 1, q + 1);
            out.clause({-in, beyond, -x});
        }
        // Any state of a run entered fills it: one clause a run, where one
        // for each of its states would say the same more weakly.
        for (int q = 1; q <= out.high(i + 1); ++q) {
            if (!out.startsrun(q))
                continue;
            int past = q;
            while (hasbit(clue.runs, past))
                ++past;
            out.clause({-out.atleast(i + 1, q), out.atleast(i + 1, past), x});
        }
    }
    out.appendto(clauses);
    return true;
}

std::vector<double> filledshares(const LineClue& clue, Mask filled, Mask empty, const double* odds)
{
    const int n = clue.length;
    if (!clue.fits)
        return {};
    int top = 0;
    for (int s = 0; s <= n + 1; ++s)
        if (hasbit(clue.accept, s))
            top = s;
    const int states = top + 1;
    // ways[i * states + s]: the weight of the arrangements of the first i
    // cells that end in state s; rest[i * states + s]: of the ways to finish
    // the line from there. Each boundary's weights are scaled to sum to 1,
    // which leaves the shares as they are and keeps long lines and large
    // odds in a double's range.
    std::vector<double> ways(static_cast<std::size_t>(n + 1) * states, 0.0);
    std::vector<double> rest(ways.size(), 0.0);
    auto at = [&](std::vector<double>& table, int i, int s) -> double& {
        return table[static_cast<std::size_t>(i) * states + s];
    };
    // Each cell moves an arrangement at most one state on, so after i cells
    // it is in state i or before, and it can still finish only from state
    // top - 1 - (n - i) or later: only those are swept.
    auto lowest = [&](int i) { return std::max(0, top - 1 - (n - i)); };
    auto highest = [&](int i) { return std::min(top, i); };
    auto scale = [&](std::vector<double>& table, int i) {
        double sum = 0;
        const int from = std::max(0, lowest(i) - 1);
        for (int s = from; s <= highest(i); ++s)
            sum += at(table, i, s);
        if (sum > 0)
            for (int s = from; s <= highest(i); ++s)
                at(table, i, s) /= sum;
    };
    at(ways, 0, 0) = 1;
    for (int i = 0; i < n; ++i) {
        const double fill = odds ? odds[i] : 1;
        for (int s = lowest(i); s <= highest(i); ++s) {
            const double w = at(ways, i, s);
            if (w == 0)
                continue;
            if (!hasbit(empty, i) && s + 1 < states && hasbit(clue.runs, s + 1))
                at(ways, i + 1, s + 1) += w * fill;
            if (!hasbit(filled, i)) {
                if (hasbit(clue.gaps, s))
                    at(ways, i + 1, s) += w;
                else if (hasbit(clue.ends, s))
                    at(ways, i + 1, s + 1) += w;
            }
        }
        scale(ways, i + 1);
    }
    for (int s = 0; s < states; ++s)
        at(rest, n, s) = hasbit(clue.accept, s) ? 1 : 0;
    for (int i = n - 1; i >= 0; --i) {
        const double fill = odds ? odds[i] : 1;
        for (int s = lowest(i); s <= highest(i); ++s) {
            double r = 0;
            if (!hasbit(empty, i) && s + 1 < states && hasbit(clue.runs, s + 1))
                r += at(rest, i + 1, s + 1) * fill;
            if (!hasbit(filled, i)) {
                if (hasbit(clue.gaps, s))
                    r += at(rest, i + 1, s);
                else if (hasbit(clue.ends, s))
                    r += at(rest, i + 1, s + 1);
            }
            at(rest, i, s) = r;
        }
        scale(rest, i);
    }
    if (!(at(rest, 0, 0) > 0))
        return {};
    // At every boundary the arrangements pass through some state: a cell's
    // share is the weight of those in a run state after it, of all.
    std::vector<double> shares(static_cast<std::size_t>(n), 0.0);
    for (int i = 0; i < n; ++i) {
        double fills = 0, all = 0;
        for (int s = lowest(i + 1); s <= highest(i + 1); ++s) {
            const double v = at(ways, i + 1, s) * at(rest, i + 1, s);
            all += v;
            if (hasbit(clue.runs, s))
                fills += v;
        }
        if (!(all > 0))
            return {};
        shares[static_cast<std::size_t>(i)] = fills / all;
    }
    return shares;
}

}  // namespace solver
