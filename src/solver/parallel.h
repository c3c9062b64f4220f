// Solving many puzzles on several threads, reporting them in their order.
#pragma once

#include <functional>
#include <optional>

#include "solver/solve.h"

// The puzzles to solve, one at a time in their order; nothing once all are
// given.
using PuzzleSource = std::function<std::optional<Puzzle>()>;
using VerdictSink = std::function<void(const Puzzle&, const Verdict&)>;

// `next` and `report` run on the calling thread, `report` once for each
// puzzle, in order. Only a few puzzles a job are held at once, however many
// `next` gives.
void solveall(const PuzzleSource& next, const SolveSettings& settings, int jobs, const VerdictSink& report);
