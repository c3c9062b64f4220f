// Making puzzles: puzzles a second and the median time for one, at each
// size and level. Each iteration makes the puzzle of the next seed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "tovgen/generate.h"

namespace {

void BM_MakePuzzle(benchmark::State& state)
{
    tovgen::Request request;
    request.look.width = static_cast<int>(state.range(0));
    request.look.height = static_cast<int>(state.range(1));
    request.level = static_cast<tovgen::Level>(state.range(2));
    std::vector<double> seconds;
    int failed = 0;
    for (auto _ : state) {
        request.seed = seconds.size() + failed + 1;
        auto start = std::chrono::steady_clock::now();
        tovgen::Made made = tovgen::makepuzzle(request);
        double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (made.picture)
            seconds.push_back(took);
        else
            ++failed;
        benchmark::DoNotOptimize(made);
    }
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_ms"] = seconds.empty() ? 0 : 1000 * seconds[seconds.size() / 2];
    state.counters["puzzles"] = benchmark::Counter(static_cast<double>(seconds.size()), benchmark::Counter::kIsRate);
    state.counters["not_found"] = failed;
    state.SetLabel(tovgen::levelname(request.level));
}

void sizes(benchmark::internal::Benchmark* bench)
{
    for (int level = 0; level < 3; ++level)
        for (auto [w, h] : {std::pair{10, 10}, std::pair{20, 15}, std::pair{25, 25}, std::pair{50, 30}})
            bench->Args({w, h, level});
}

}  // namespace

BENCHMARK(BM_MakePuzzle)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(9)->UseRealTime();
