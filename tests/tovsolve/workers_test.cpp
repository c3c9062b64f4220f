#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <set>

#include "solver/sat_workers.h"

using namespace solver;

TEST(Workers, TrialsOneAfterAnotherShareAFewThreads)
{
    // Mending solves thousands of trials in a row, each with the SAT
    // solver's thread: the same few serve them all.
    std::set<pid_t> threads;
    for (int trial = 0; trial < 50; ++trial) {
        std::promise<pid_t> ran;
        std::future<pid_t> thread = ran.get_future();
        runonworker([&ran] { ran.set_value(gettid()); });
        threads.insert(thread.get());
    }
    // The thread that served the last job may not be waiting yet for the
    // next, which then starts another.
    EXPECT_LE(threads.size(), 4u);
}

TEST(Workers, JobsThatWaitOnEachOtherEachHaveAThread)
{
    // The solver waits in the middle of its run for its next turn: no job
    // waits for a thread, or two searches at once would stop each other.
    struct Meeting {
        std::mutex mutex;
        std::condition_variable arrived;
        int here = 0, done = 0;
    };
    auto meeting = std::make_shared<Meeting>();
    constexpr int JOBS = 6;
    for (int k = 0; k < JOBS; ++k)
        runonworker([meeting] {
            std::unique_lock lock(meeting->mutex);
            ++meeting->here;
            meeting->arrived.notify_all();
            meeting->arrived.wait(lock, [&] { return meeting->here == JOBS; });
            ++meeting->done;
            meeting->arrived.notify_all();
        });
    std::unique_lock lock(meeting->mutex);
    EXPECT_TRUE(meeting->arrived.wait_for(lock, std::chrono::seconds(20), [&] { return meeting->done == JOBS; }));
}
