// Solving many puzzles on several threads, reporting them in their order.
#pragma once

#include <functional>
#include <vector>

#include "solver/solve.h"

using VerdictSink = std::function<void(const Puzzle&, const Verdict&)>;

// `report` runs on the calling thread, once for each puzzle, in order.
void solveall(const std::vector<Puzzle>& puzzles, const SolveSettings& settings, int jobs,
              const VerdictSink& report);
