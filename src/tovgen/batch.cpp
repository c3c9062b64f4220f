#include "tovgen/batch.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace tovgen {

void makeall(const std::vector<Request>& requests, int jobs, const std::function<void(std::size_t, const Made&)>& take)
{
    if (jobs <= 1 || requests.size() <= 1) {
        for (std::size_t i = 0; i < requests.size(); ++i)
            take(i, makepuzzle(requests[i]));
        return;
    }
    std::vector<std::optional<Made>> made(requests.size());
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable ready;
    auto work = [&] {
        for (std::size_t i; (i = next++) < requests.size();) {
            Made one = makepuzzle(requests[i]);
            std::lock_guard lock(mutex);
            made[i] = std::move(one);
            ready.notify_one();
        }
    };
    std::vector<std::jthread> workers;
    for (int j = 0; j < jobs && j < static_cast<int>(requests.size()); ++j)
        workers.emplace_back(work);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        std::unique_lock lock(mutex);
        ready.wait(lock, [&] { return made[i].has_value(); });
        Made one = std::move(*made[i]);
        made[i].reset();
        lock.unlock();
        take(i, one);
    }
}

}  // namespace tovgen
