#include "sat_encoding.h"

#include <climits>
#include <initializer_list>
#include <vector>

namespace {

constexpr int TRUE = INT_MAX;
constexpr int FALSE = -INT_MAX;

class LineClauses {
public:
    LineClauses(CaDiCaL::Solver& solver, const StateLayers& layers, int length, int& nextvar)
        : solver_(solver), layers_(layers)
    {
        // States at a boundary lie between the lowest and highest reachable
        // one; "at least q" is a constant outside that range.
        for (int i = 0; i <= length; ++i) {
            low_[i] = lowestbit(layers[i]);
            high_[i] = highestbit(layers[i]);
            first_[i] = nextvar - (low_[i] + 1);
            nextvar += high_[i] - low_[i];
        }
    }

    // "The state after i cells is q or later", a variable or a constant.
    int atleast(int i, int q) const
    {
        if (q <= low_[i])
            return TRUE;
        if (q > high_[i])
            return FALSE;
        return first_[i] + q;
    }

    void clause(std::initializer_list<int> literals)
    {
        for (int literal : literals)
            if (literal == TRUE)
                return;
        for (int literal : literals)
            if (literal != FALSE)
                solver_.add(literal);
        solver_.add(0);
    }

    bool reachable(int i, int q) const { return hasbit(layers_[i], q); }
    int low(int i) const { return low_[i]; }
    int high(int i) const { return high_[i]; }

private:
    static int highestbit(Mask m)
    {
        auto high = static_cast<std::uint64_t>(m >> 64);
        return high ? 64 + 63 - std::countl_zero(high) : 63 - std::countl_zero(static_cast<std::uint64_t>(m));
    }

    CaDiCaL::Solver& solver_;
    const StateLayers& layers_;
    int low_[MAXSIDE + 1];
    int high_[MAXSIDE + 1];
    int first_[MAXSIDE + 1];
};

}  // namespace

bool encodeline(CaDiCaL::Solver& solver, const LineClue& clue, Mask filled, Mask empty, const int* cellvar,
                int& nextvar)
{
    StateLayers layers;
    if (!linestates(clue, filled, empty, layers))
        return false;
    int n = clue.length;
    LineClauses out(solver, layers, n, nextvar);
    for (int i = 0; i <= n; ++i)
        for (int q = out.low(i); q <= out.high(i); ++q) {
            int here = out.atleast(i, q);
            int later = out.atleast(i, q + 1);
            // The order: "q + 1 or later" is also "q or later".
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
                // From a gap a filled cell starts the next run, an empty one stays.
                out.clause({-in, beyond, -x, up});
                out.clause({-in, beyond, x, -up});
            } else {
                // Inside a run the state moves on; the run's last state is
                // left by an empty cell, every other by a filled one.
                out.clause({-in, beyond, up});
                out.clause({-in, beyond, hasbit(clue.ends, q) ? -x : x});
            }
        }
        // The state entered tells the cell's value.
        for (int q = out.low(i + 1); q <= out.high(i + 1); ++q) {
            int in = out.atleast(i + 1, q);
            int beyond = out.atleast(i + 1, q + 1);
            out.clause({-in, beyond, hasbit(clue.runs, q) ? x : -x});
        }
    }
    return true;
}
