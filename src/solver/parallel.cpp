#include "solver/parallel.h"

#include <algorithm>

#include "system/ordered_map.h"

namespace solver {

namespace {

// Puzzles given and not yet reported, a job: enough that the others go on
// while one job takes long over a hard puzzle.
constexpr std::size_t HELDAJOB = 64;

}  // namespace

void solveall(const solver::PuzzleSource& next, const SolveSettings& settings, int jobs, const VerdictSink& report)
{
    plat::ordered_stream_map(
        jobs, HELDAJOB * static_cast<std::size_t>(std::max(jobs, 1)), next,
        [&](const puzzles::Puzzle& puzzle) { return solvepuzzle(puzzle, settings); },
        [&](const puzzles::Puzzle& puzzle, const puzzles::Verdict& verdict) { report(puzzle, verdict); });
}

}  // namespace solver
