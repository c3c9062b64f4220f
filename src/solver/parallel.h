// Solving many puzzles on several threads, reporting them in their order.
#pragma once

#include <functional>
#include <optional>

#include "solver/solve.h"

namespace solver {

// The puzzles to solve, one at a time in their order; nothing once all are
// given.
using PuzzleSource = std::function<std::optional<puzzles::Puzzle>()>;
using VerdictSink = std::function<void(const puzzles::Puzzle&, const puzzles::Verdict&)>;

// `next` and `report` run on the calling thread, `report` once for each
// puzzle, in order. Only a few puzzles a job are held at once, however many
// `next` gives.
void solveall(const solver::PuzzleSource& next, const SolveSettings& settings, int jobs, const VerdictSink& report);

}  // namespace solver
