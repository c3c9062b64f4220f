#include "tovprint/decided.h"

#include <algorithm>

#include "system/cores.h"
#include "system/ordered_map.h"

namespace tovprint {

std::vector<Verdict> verdicts_of(const std::vector<Printable>& printables, const SolveSettings& settings)
{
    std::vector<Verdict> verdicts(printables.size());
    const int jobs = static_cast<int>(std::min<std::size_t>(plat::usable_cores(), printables.size()));
    plat::ordered_parallel_map(
        printables.size(), jobs,
        [&](std::size_t i) {
            const Puzzle& puzzle = printables[i].puzzle;
            return solver_takes(puzzle) ? solvepuzzle(puzzle, settings) : Verdict();
        },
        [&](std::size_t i, Verdict& verdict) { verdicts[i] = std::move(verdict); });
    return verdicts;
}

namespace {

bool has_more_runs_than_solver(const std::vector<Runs>& lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const Runs& runs) { return runs.size() > MAXRUNS; });
}

// Why the solver cannot take a puzzle that a web page holds: a side longer
// than its grid, a line of more runs than it reads, or a run longer than it
// reads (which only a line too short for it can have).
std::string beyond_solver(const Puzzle& puzzle)
{
    if (puzzle.width > MAXSIDE || puzzle.height > MAXSIDE)
        return "too large for tovsolve (more than " + std::to_string(MAXSIDE) + " a side)";
    if (has_more_runs_than_solver(puzzle.rows) || has_more_runs_than_solver(puzzle.cols))
        return "too many runs in a line for tovsolve (more than " + std::to_string(MAXRUNS) + ")";
    return "a run too long for tovsolve (more than " + std::to_string(MAXRUNLENGTH) + ")";
}

}  // namespace

std::string decided_words(const Puzzle& puzzle, const Verdict& verdict, double seconds)
{
    if (!solver_takes(puzzle))
        return beyond_solver(puzzle);
    switch (verdict.answer) {
    case Answer::multiple: return "more than one picture fits";
    case Answer::none: return "no picture fits";
    case Answer::undecided: return "not decided in " + std::to_string(static_cast<int>(seconds)) + " seconds";
    case Answer::unique: break;
    }
    switch (verdict.method) {
    case Method::linelogic: return "line logic";
    case Method::probing: return "probing";
    // The depth-first search and the SAT solver both guess; tovgen's levels
    // count either as search too.
    case Method::search:
    case Method::sat: return "search";
    }
    return {};
}

}  // namespace tovprint
