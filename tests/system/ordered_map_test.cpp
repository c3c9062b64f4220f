// Work done on several threads, its results taken in their order on the
// calling thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "system/ordered_map.h"

namespace {

TEST(OrderedParallelMap, TakesEveryResultInOrderOnTheCallingThread)
{
    const std::thread::id caller = std::this_thread::get_id();
    for (int jobs : {0, 1, 2, 8}) {
        for (std::size_t count : {0u, 1u, 7u, 40u}) {
            std::mutex mutex;
            std::set<std::thread::id> workers;
            std::vector<std::size_t> taken;
            plat::ordered_parallel_map(
                count, jobs,
                [&](std::size_t i) {
                    // The early pieces take longest, so that later ones are
                    // done first and wait for their turn.
                    std::this_thread::sleep_for(std::chrono::microseconds(count > 1 ? (count - i) * 200 : 0));
                    std::lock_guard lock(mutex);
                    workers.insert(std::this_thread::get_id());
                    return std::vector<std::size_t>(3, i * i);
                },
                [&](std::size_t i, const std::vector<std::size_t>& result) {
                    EXPECT_EQ(std::this_thread::get_id(), caller);
                    EXPECT_EQ(result, std::vector<std::size_t>(3, i * i));
                    taken.push_back(i);
                });
            std::vector<std::size_t> order(count);
            for (std::size_t i = 0; i < count; ++i)
                order[i] = i;
            EXPECT_EQ(taken, order) << jobs << " jobs, " << count << " pieces";
            if (jobs <= 1 || count <= 1)
                EXPECT_TRUE(workers.empty() || workers == std::set<std::thread::id>{caller}) << jobs << " jobs";
            else
                EXPECT_EQ(workers.count(caller), 0u) << "the calling thread only takes";
        }
    }
}

TEST(OrderedStreamMap, HoldsNoMoreThanItsWindowAndTakesInOrder)
{
    const std::thread::id caller = std::this_thread::get_id();
    for (int jobs : {1, 3}) {
        for (std::size_t window : {1u, 4u, 9u}) {
            const std::size_t count = 60;
            std::size_t given = 0, held = 0, most = 0;
            std::vector<std::size_t> taken;
            plat::ordered_stream_map(
                jobs, window,
                [&]() -> std::optional<std::size_t> {
                    EXPECT_EQ(std::this_thread::get_id(), caller);
                    if (given == count)
                        return std::nullopt;
                    most = std::max(most, ++held);
                    return given++;
                },
                [&](std::size_t& i) {
                    // Every third piece is slow, so that those after it
                    // are done first and wait.
                    std::this_thread::sleep_for(std::chrono::microseconds(i % 3 == 0 ? 2000 : 0));
                    return i * i;
                },
                [&](std::size_t& i, std::size_t& result) {
                    EXPECT_EQ(std::this_thread::get_id(), caller);
                    EXPECT_EQ(result, i * i);
                    taken.push_back(i);
                    --held;
                });
            std::vector<std::size_t> order(count);
            for (std::size_t i = 0; i < count; ++i)
                order[i] = i;
            EXPECT_EQ(taken, order) << jobs << " jobs, window " << window;
            EXPECT_LE(most, jobs == 1 ? 1 : window) << jobs << " jobs";
        }
    }
}

}  // namespace
