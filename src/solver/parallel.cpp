#include "solver/parallel.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

void solveall(const std::vector<Puzzle>& puzzles, const SolveSettings& settings, int jobs,
              const VerdictSink& report)
{
    if (jobs <= 1 || puzzles.size() <= 1) {
        for (const Puzzle& puzzle : puzzles)
            report(puzzle, solvepuzzle(puzzle, settings));
        return;
    }
    std::vector<std::optional<Verdict>> verdicts(puzzles.size());
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable ready;
    auto work = [&] {
        for (std::size_t i; (i = next++) < puzzles.size();) {
            Verdict verdict = solvepuzzle(puzzles[i], settings);
            std::lock_guard lock(mutex);
            verdicts[i] = std::move(verdict);
            ready.notify_one();
        }
    };
    std::vector<std::jthread> workers;
    for (int j = 0; j < jobs && j < static_cast<int>(puzzles.size()); ++j)
        workers.emplace_back(work);
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        std::unique_lock lock(mutex);
        ready.wait(lock, [&] { return verdicts[i].has_value(); });
        Verdict verdict = std::move(*verdicts[i]);
        lock.unlock();
        report(puzzles[i], verdict);
    }
}
