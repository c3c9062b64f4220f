#include "solver/parallel.h"

#include "system/ordered_map.h"

void solveall(const std::vector<Puzzle>& puzzles, const SolveSettings& settings, int jobs,
              const VerdictSink& report)
{
    plat::ordered_parallel_map(
        puzzles.size(), jobs, [&](std::size_t i) { return solvepuzzle(puzzles[i], settings); },
        [&](std::size_t i, const Verdict& verdict) { report(puzzles[i], verdict); });
}
