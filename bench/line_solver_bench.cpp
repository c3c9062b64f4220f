// Solving one line: the time a line takes at each length and share of its
// cells known, over lines cut from seeded random pictures (half their cells
// filled), as probing meets them.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "solver/line_solver.h"

namespace {

using solver::Word;

struct Line {
    solver::LineClue clue;
    Word filled = 0;
    Word empty = 0;
};

// 1024 lines of `length` cells, `knownin3` cells in 3 known.
std::vector<Line> linesof(int length, int knownin3)
{
    std::mt19937 random(length * 10 + knownin3);
    std::vector<Line> lines;
    for (int n = 0; n < 1024; ++n) {
        std::vector<bool> cells(length);
        for (int i = 0; i < length; ++i)
            cells[i] = random() % 2;
        foreign::Runs runs;
        for (int i = 0; i < length; ++i)
            if (cells[i] && (i == 0 || !cells[i - 1]))
                runs.push_back(1);
            else if (cells[i])
                ++runs.back();
        Line line{solver::makelineclue(runs, length)};
        for (int i = 0; i < length; ++i)
            if (static_cast<int>(random() % 3) < knownin3)
                (cells[i] ? line.filled : line.empty) |= Word(1) << i;
        lines.push_back(line);
    }
    return lines;
}

void BM_SolveLine(benchmark::State& state)
{
    const std::vector<Line> lines = linesof(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::size_t next = 0;
    for (auto _ : state) {
        const Line& line = lines[next++ % lines.size()];
        Word filled = line.filled, empty = line.empty;
        benchmark::DoNotOptimize(solver::solveline(line.clue, filled, empty));
        benchmark::DoNotOptimize(filled);
        benchmark::DoNotOptimize(empty);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

BENCHMARK(BM_SolveLine)->ArgNames({"cells", "known_in_3"})->ArgsProduct({{25, 50}, {0, 1, 2}});

}  // namespace
