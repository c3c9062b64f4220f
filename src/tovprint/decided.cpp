/*
 * Runs the solver over a book's puzzles and turns its verdicts into an answer or into words. A
 * puzzle is held against the solver's limits before it is handed over, and one outside them goes
 * on with a default verdict instead. The wording makes its own test of the limits, so it can be
 * given such a verdict as it stands.
 */
#include "tovprint/decided.h"

#include <algorithm>

#include "system/cores.h"
#include "system/ordered_map.h"

namespace tovprint {

std::vector<puzzles::Verdict> verdicts_of(const std::vector<Printable>& printables, const solver::SolveSettings& settings)
{
    std::vector<puzzles::Verdict> verdicts(printables.size());
    const int jobs = static_cast<int>(std::min<std::size_t>(plat::usable_cores(), printables.size()));
    // Each result goes to slot i of a vector sized beforehand, so verdicts[i] belongs to
    // printables[i] whichever puzzle is decided first.
    plat::ordered_parallel_map(
        printables.size(), jobs,
        [&](std::size_t i) {
            const puzzles::Puzzle& puzzle = printables[i].puzzle;
            return solver_takes(puzzle) ? solver::solvepuzzle(puzzle, settings) : puzzles::Verdict();
        },
        [&](std::size_t i, puzzles::Verdict& verdict) { verdicts[i] = std::move(verdict); });
    return verdicts;
}

bool find_answer(Printable& printable, std::string& error)
{
    // Nothing is solved here: the default verdict and the 0 seconds stand in for a run of the
    // solver.
    if (printable.puzzle.drawn || !solver_takes(printable.puzzle))
        return take_answer(printable, puzzles::Verdict(), 0, error);
    solver::SolveSettings settings;
    return take_answer(printable, solver::solvepuzzle(printable.puzzle, settings), settings.seconds, error);
}

namespace {

// Why the solver does not decide a puzzle it does not hold.
std::string beyond_words(Beyond beyond)
{
    switch (beyond) {
    case Beyond::side:
        return "too large for tovsolve (more than " + std::to_string(puzzles::SOLVABLE_LIMITS.maxside) + " a side)";
    case Beyond::runs:
        return "too many runs in a line for tovsolve (more than " + std::to_string(puzzles::SOLVABLE_LIMITS.maxruns) + ")";
    // A run longer than its line.
    case Beyond::runlength: return "no picture fits";
    case Beyond::within: break;
    }
    return {};
}

}  // namespace

std::string decided_words(const puzzles::Puzzle& puzzle, const puzzles::Verdict& verdict, double seconds)
{
    // Tested before the verdict is read: verdicts_of leaves a default one for such a puzzle, which
    // would otherwise be worded as if the solver had tried it.
    if (Beyond beyond = beyond_solver(puzzle); beyond != Beyond::within)
        return beyond_words(beyond);
    switch (verdict.answer) {
    case puzzles::Answer::multiple: return "more than one picture fits";
    case puzzles::Answer::none: return "no picture fits";
    // The cast drops the fraction: a limit of 2.5 is told as 2 seconds.
    case puzzles::Answer::undecided: return "not decided in " + std::to_string(static_cast<int>(seconds)) + " seconds";
    case puzzles::Answer::unique: break;
    }
    switch (verdict.method) {
    case puzzles::Method::linelogic: return "line logic";
    case puzzles::Method::probing: return "probing";
    // The depth-first search and the SAT solver both guess; tovgen's levels
    // count either as search too.
    case puzzles::Method::search:
    case puzzles::Method::sat: return "search";
    }
    return {};
}

}  // namespace tovprint
