#include "solver/strategies.h"

#include <climits>

namespace solver {

puzzles::Answer counted(const Solutions& solutions)
{
    switch (solutions.count()) {
    case 0: return puzzles::Answer::none;
    case 1: return puzzles::Answer::unique;
    default: return puzzles::Answer::multiple;
    }
}

void tellphase(const SolveSettings& settings, Phase phase)
{
    if (settings.phase)
        settings.phase->store(phase, std::memory_order_relaxed);
}

puzzles::Verdict Contest::finish(puzzles::Method method, bool exact)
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

puzzles::Verdict Contest::together()
{
    tell(Phase::searchandsat);
    sat.alongside(solutions);
    search.stopwhen(sat.ended());
    search.run(LONG_MAX);
    // The search has ended, or the SAT solver decided and so stopped it.
    sat.stop();
    SatSearch::Turn outcome = sat.outcome();
    if (!search.complete() && (outcome == SatSearch::Turn::exact || outcome == SatSearch::Turn::enough))
        return finish(puzzles::Method::sat, outcome == SatSearch::Turn::exact);
    return finish(puzzles::Method::search, search.complete());
}

puzzles::Verdict Contest::searchthensat()
{
    long guesses = *settings.guessesbeforesat < 0 ? LONG_MAX : *settings.guessesbeforesat;
    tell(Phase::search);
    search.run(guesses);
    if (search.timedout() || search.complete() || solutions.enough())
        return finish(puzzles::Method::search, search.complete());
    tell(Phase::sat);
    SatSearch::Turn turn = sat.run(solutions, LONG_MAX);
    return finish(puzzles::Method::sat, turn == SatSearch::Turn::exact);
}

puzzles::Verdict Contest::taketurns()
{
    // Turns are measured in line solves and conflicts, not in time, so that
    // a puzzle takes the same turns on every run and every machine, and gets
    // the same verdict line. A conflict costs about as much time as a
    // thousand line solves (most of them answered from the line cache). The
    // sizes are those that cost least on the tournament and random sets
    // (bench/tovsolve/NOTES.md): a first turn of the search long enough for
    // the puzzles it settles in a few guesses, which are most, then turns of
    // the SAT solver worth about twenty times the search's, both doubling,
    // since on the hard tail the solver, given what the root's probes prove
    // and its first guesses from the lines, most often decides first. A
    // longer first search turn leaves the solver fewer puzzles to start on,
    // and fewer conflicts in all.
    long lineturn = 800000;
    long conflicts = 16000;
    // With one solution in hand, what is left is a second one near it,
    // which the SAT solver's windows find soon, or the proof that there is
    // none, where learning clauses beats searching: the SAT solver then
    // takes the first turn, and turns eight times as long.
    auto satturn = [&] { return solutions.empty() ? conflicts : conflicts * 8; };
    bool searchdecided = false;
    auto searchturn = [&] {
        tell(Phase::search);
        search.run(LONG_MAX, search.linesolves() + lineturn);
        searchdecided = search.timedout() || search.complete() || solutions.enough();
        return searchdecided;
    };
    if (solutions.empty() && searchturn())
        return finish(puzzles::Method::search, search.complete());
    tell(Phase::sat);
    SatSearch::Turn turn = sat.run(solutions, satturn(), [&]() -> long {
        lineturn *= 2;
        conflicts *= 2;
        if (searchturn())
            return 0;
        tell(Phase::sat);
        return satturn();
    });
    if (searchdecided)
        return finish(puzzles::Method::search, search.complete());
    return finish(puzzles::Method::sat, turn == SatSearch::Turn::exact);
}

}  // namespace solver
