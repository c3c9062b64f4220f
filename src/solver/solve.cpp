#include "solver/solve.h"

#include <chrono>
#include <climits>
#include <stdexcept>
#include <thread>

#include "solver/propagate.h"
#include "solver/sat.h"
#include "solver/search.h"

namespace {

Answer counted(const Solutions& solutions)
{
    switch (solutions.count()) {
    case 0: return Answer::none;
    case 1: return Answer::unique;
    default: return Answer::multiple;
    }
}

Verdict decide(const Puzzle& puzzle, const SolveSettings& settings)
{
    auto tell = [&](Phase phase) {
        if (settings.phase)
            settings.phase->store(phase, std::memory_order_relaxed);
    };
    tell(Phase::linelogic);
    Deadline deadline = Deadline::after(settings.seconds);
    Model model = makemodel(puzzle);
    Verdict verdict;
    Grid grid = startgrid(model);
    long linesolves = 0;
    if (!propagate(model, grid, linesolves)) {
        verdict.answer = Answer::none;
        return verdict;
    }
    Solutions solutions;
    if (solved(model, grid)) {
        solutions.add(pictureof(model, grid));
        verdict.answer = Answer::unique;
        verdict.solutions = solutions.all();
        return verdict;
    }

    Search search(model, deadline, solutions);
    verdict.method = Method::probing;
    tell(Phase::probing);
    Branch best;
    bool possible = search.probe(grid, best);
    if (search.timedout())
        return verdict;
    if (!possible || solutions.enough() || solved(model, grid)) {
        if (possible && solved(model, grid))
            solutions.add(pictureof(model, grid));
        verdict.answer = possible ? counted(solutions) : Answer::none;
        verdict.solutions = solutions.all();
        return verdict;
    }

    // A picture the puzzle was drawn from, or the solution its file gives,
    // is one solution in hand once its clues are checked; the search is then
    // for another.
    for (const std::optional<Picture>& given : {puzzle.drawn, puzzle.goal})
        if (given && satisfies(*given, puzzle))
            solutions.add(*given);
    search.start(grid);
    SatSearch sat(model, grid, deadline, settings.nearest);
    auto finish = [&](Method method, bool exact) {
        sat.stop();
        verdict.method = method;
        verdict.guesses = search.guesses();
        verdict.conflicts = sat.conflicts();
        verdict.solutions = solutions.all();
        if (exact || solutions.enough())
            verdict.answer = counted(solutions);
        return verdict;
    };
    if (settings.together && !settings.guessesbeforesat) {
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
    if (settings.guessesbeforesat) {
        long guesses = *settings.guessesbeforesat < 0 ? LONG_MAX : *settings.guessesbeforesat;
        tell(Phase::search);
        search.run(guesses);
        if (search.timedout() || search.complete() || solutions.enough())
            return finish(Method::search, search.complete());
        tell(Phase::sat);
        SatSearch::Turn turn = sat.run(solutions, LONG_MAX);
        return finish(Method::sat, turn == SatSearch::Turn::exact);
    }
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

}  // namespace

Verdict solvepuzzle(const Puzzle& puzzle, const SolveSettings& settings)
{
    if (puzzle.width < 0 || puzzle.width > GRIDSIDE || puzzle.height < 0 || puzzle.height > GRIDSIDE)
        throw std::length_error("solvepuzzle: a board of " + std::to_string(puzzle.width) + " x " +
                                std::to_string(puzzle.height) + " is larger than the solver's grid");
    auto start = std::chrono::steady_clock::now();
    Verdict verdict = decide(puzzle, settings);
    verdict.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (verdict.answer == Answer::undecided)
        verdict.solutions.clear();
    return verdict;
}

SolveSettings programsettings(std::size_t atonce)
{
    SolveSettings settings;
    settings.together = std::thread::hardware_concurrency() >= 2 * atonce;
    return settings;
}
