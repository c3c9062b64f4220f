#include "solver/strategies.h"

#include <climits>

Answer counted(const Solutions& solutions)
{
    switch (solutions.count()) {
    case 0: return Answer::none;
    case 1: return Answer::unique;
    default: return Answer::multiple;
    }
}

void tellphase(const SolveSettings& settings, Phase phase)
{
    if (settings.phase)
        settings.phase->store(phase, std::memory_order_relaxed);
}

Verdict Contest::finish(Method method, bool exact)
{
    sat.stop();
    verdict.method = method;
    verdict.guesses = search.guesses();
    verdict.conflicts = sat.conflicts();
    verdict.solutions = solutions.all();
    if (exact || solutions.enough())
        verdict.answer = counted(solutions);
    return verdict;
}

Verdict Contest::together()
{
    tell(Phase::searchandsat);
    sat.alongside(solutions);
    search.stopwhen(sat.ended());
    search.run(LONG_MAX);
    // The search has ended, or the SAT solver decided and so stopped it.
    sat.stop();
    SatSearch::Turn outcome = sat.outcome();
    if (!search.complete() && (outcome == SatSearch::Turn::exact || outcome == SatSearch::Turn::enough))
        return finish(Method::sat, outcome == SatSearch::Turn::exact);
    return finish(Method::search, search.complete());
}

Verdict Contest::searchthensat()
{
    long guesses = *settings.guessesbeforesat < 0 ? LONG_MAX : *settings.guessesbeforesat;
    tell(Phase::search);
    search.run(guesses);
    if (search.timedout() || search.complete() || solutions.enough())
        return finish(Method::search, search.complete());
    tell(Phase::sat);
    SatSearch::Turn turn = sat.run(solutions, LONG_MAX);
    return finish(Method::sat, turn == SatSearch::Turn::exact);
}

Verdict Contest::taketurns()
{
    // Turns are measured in line solves and conflicts, so that a puzzle
    // takes the same turns on every machine. A conflict costs about as much
    // time as a thousand line solves, so the two get about equal time: on
    // the tournament puzzles either may be the faster by far, and equal
    // shares cost least in all.
    constexpr long LINESOLVES_PER_CONFLICT = 1000;
    long lineturn = 50 * LINESOLVES_PER_CONFLICT;
    long conflicts = 50;
    // With one solution in hand, what is left is a second one near it,
    // which the SAT solver's windows find soon, or the proof that there is
    // none, where learning clauses beats searching: the SAT solver then
    // takes the first turn, and turns eight times as long.
    bool searchfirst = solutions.empty();
    for (;;) {
        if (searchfirst) {
            tell(Phase::search);
            search.run(LONG_MAX, search.linesolves() + lineturn);
            if (search.timedout() || search.complete() || solutions.enough())
                return finish(Method::search, search.complete());
        }
        searchfirst = true;
        long satturn = solutions.empty() ? conflicts : conflicts * 8;
        tell(Phase::sat);
        SatSearch::Turn turn = sat.run(solutions, satturn);
        if (turn != SatSearch::Turn::budget)
            return finish(Method::sat, turn == SatSearch::Turn::exact);
        lineturn *= 2;
        conflicts *= 2;
    }
}
