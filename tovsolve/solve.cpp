#include "solve.h"

#include <chrono>
#include <climits>

#include "propagate.h"
#include "sat.h"
#include "search.h"

namespace {

Answer counted(const Solutions& solutions)
{
    switch (solutions.found.size()) {
    case 0: return Answer::none;
    case 1: return Answer::unique;
    default: return Answer::multiple;
    }
}

Verdict decide(const Puzzle& puzzle, const SolveSettings& settings)
{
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
        verdict.solutions = solutions.found;
        return verdict;
    }

    Search search(model, deadline, solutions);
    verdict.method = Method::probing;
    Branch best;
    bool possible = search.probe(grid, best);
    if (search.timedout())
        return verdict;
    if (!possible || solutions.enough() || solved(model, grid)) {
        if (possible && solved(model, grid))
            solutions.add(pictureof(model, grid));
        verdict.answer = possible ? counted(solutions) : Answer::none;
        verdict.solutions = solutions.found;
        return verdict;
    }

    verdict.method = Method::search;
    long budget = settings.guessesbeforesat < 0 ? LONG_MAX : settings.guessesbeforesat;
    search.run(grid, budget);
    verdict.guesses = search.guesses();
    verdict.solutions = solutions.found;
    if (search.timedout())
        return verdict;
    if (search.complete() || solutions.enough()) {
        verdict.answer = counted(solutions);
        return verdict;
    }

    verdict.method = Method::sat;
    bool exact = satsolve(model, grid, solutions, deadline, verdict.conflicts);
    verdict.solutions = solutions.found;
    if (exact || solutions.enough())
        verdict.answer = counted(solutions);
    return verdict;
}

}  // namespace

Verdict solvepuzzle(const Puzzle& puzzle, const SolveSettings& settings)
{
    auto start = std::chrono::steady_clock::now();
    Verdict verdict = decide(puzzle, settings);
    verdict.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (verdict.answer == Answer::undecided)
        verdict.solutions.clear();
    return verdict;
}
