#include "solver/solve.h"

#include <stdexcept>

#include "solver/propagate.h"
#include "solver/strategies.h"

namespace solver {

// Every puzzle a program reads for the solver fits its grid.
static_assert(puzzles::SOLVABLE_LIMITS.maxside <= GRIDSIDE);

namespace {

// Line logic and probing first; what they leave open goes to one of the
// strategies, in which the depth-first search and the SAT solver share it.
puzzles::Verdict decide(const puzzles::Puzzle& puzzle, const SolveSettings& settings, const Deadline& deadline)
{
    tellphase(settings, Phase::linelogic);
    Model model = makemodel(puzzle);
    puzzles::Verdict verdict;
    Grid grid = startgrid(model);
    long linesolves = 0;
    if (!propagate(model, grid, linesolves)) {
        verdict.answer = puzzles::Answer::none;
        return verdict;
    }
    Solutions solutions;
    if (solved(model, grid)) {
        solutions.add(pictureof(model, grid));
        verdict.answer = puzzles::Answer::unique;
        verdict.solutions = solutions.all();
        return verdict;
    }

    Search search(model, deadline, solutions);
    verdict.method = puzzles::Method::probing;
    tellphase(settings, Phase::probing);
    Branch best;
    bool possible = search.probe(grid, best);
    if (search.timedout())
        return verdict;
    if (!possible || solutions.enough() || solved(model, grid)) {
        if (possible && solved(model, grid))
            solutions.add(pictureof(model, grid));
        verdict.answer = possible ? counted(solutions) : puzzles::Answer::none;
        verdict.solutions = solutions.all();
        return verdict;
    }

    // A picture the puzzle was drawn from, or the solution its file gives,
    // is one solution in hand once its clues are checked; the search is then
    // for another.
    for (const std::optional<foreign::Picture>& given : {puzzle.drawn, puzzle.goal})
        if (given && puzzles::satisfies(*given, puzzle))
            solutions.add(*given);
    search.start(grid);
    SatSearch sat(model, grid, deadline, settings.nearest);
    Contest contest{settings, search, sat, solutions, verdict};
    if (settings.together && !settings.guessesbeforesat)
        return contest.together();
    if (settings.guessesbeforesat)
        return contest.searchthensat();
    return contest.taketurns();
}

}  // namespace

puzzles::Verdict solvepuzzle(const puzzles::Puzzle& puzzle, const SolveSettings& settings)
{
    if (puzzle.width < 0 || puzzle.width > GRIDSIDE || puzzle.height < 0 || puzzle.height > GRIDSIDE)
        throw std::length_error("solvepuzzle: a board of " + std::to_string(puzzle.width) + " x " +
                                std::to_string(puzzle.height) + " is larger than the solver's grid");
    const bool together = settings.together && !settings.guessesbeforesat;
    Deadline deadline = Deadline::after(settings.seconds, together ? 2 : 1);
    puzzles::Verdict verdict = decide(puzzle, settings, deadline);
    verdict.seconds = deadline.used();
    if (verdict.answer == puzzles::Answer::undecided)
        verdict.solutions.clear();
    return verdict;
}

}  // namespace solver
