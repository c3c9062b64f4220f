// Doing many pieces of work on several threads and taking their results in
// their order.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace plat {

// Runs `work(i)` for every i below `count` on up to `jobs` threads, and
// `take(i, result)` on the calling thread for each, in the order of i: a
// result is taken once it and every one before it are done, and let go
// once taken. With one job, or one piece of work, nothing runs beside the
// calling thread.
template <typename Work, typename Take>
void ordered_parallel_map(std::size_t count, int jobs, Work&& work, Take&& take)
{
    using Result = std::invoke_result_t<Work&, std::size_t>;
    if (jobs <= 1 || count <= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            Result result = work(i);
            take(i, result);
        }
        return;
    }
    std::vector<std::optional<Result>> results(count);
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable ready;
    auto worker = [&] {
        for (std::size_t i; (i = next++) < count;) {
            Result result = work(i);
            std::lock_guard lock(mutex);
            results[i] = std::move(result);
            ready.notify_one();
        }
    };
    std::vector<std::jthread> workers;
    for (std::size_t j = 0; j < static_cast<std::size_t>(jobs) && j < count; ++j)
        workers.emplace_back(worker);
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_lock lock(mutex);
        ready.wait(lock, [&] { return results[i].has_value(); });
        Result result = std::move(*results[i]);
        results[i].reset();
        lock.unlock();
        take(i, result);
    }
}

}  // namespace plat
