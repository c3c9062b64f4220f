// A puzzle's limit is CPU time: waiting (another program has the core, the
// machine is busy) takes none of it; work on a second thread joined to the
// deadline takes its share.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "solver/deadline.h"

using namespace solver;

namespace {

// Works until the deadline has passed, or gives up after a while of the
// wall clock; true when it passed.
bool workuntil(const Deadline& deadline)
{
    const auto giveup = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    volatile unsigned long sum = 0;
    while (!deadline.passed()) {
        for (int i = 0; i < 10000; ++i)
            sum = sum + i;
        if (std::chrono::steady_clock::now() > giveup)
            return false;
    }
    return true;
}

TEST(Deadline, CountsTheCpuTimeOfItsThreadsNotTheTimeWaited)
{
    Deadline deadline = Deadline::after(0.05);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(deadline.passed()) << deadline.used();
    EXPECT_LT(deadline.used(), 0.05);
    ASSERT_TRUE(workuntil(deadline));
    EXPECT_GE(deadline.used(), 0.05);
    EXPECT_EQ(deadline.left(), 0);
}

TEST(Deadline, AThreadThatJoinsSpendsTheSameLimit)
{
    Deadline deadline = Deadline::after(0.05, 2);
    std::atomic<bool> passed{false};
    std::thread worker([&] {
        deadline.join();
        passed = workuntil(deadline);
    });
    worker.join();
    // The work was the other thread's; this one only waited.
    EXPECT_TRUE(passed);
    EXPECT_TRUE(deadline.passed());
    EXPECT_GE(deadline.used(), 0.05);
}

TEST(Deadline, ACenturyIsNoLimit)
{
    for (double seconds : {100 * 365.25 * 24 * 3600, 1e308}) {
        Deadline deadline = Deadline::after(seconds);
        EXPECT_FALSE(deadline.passed(std::chrono::hours(24 * 365)));
        EXPECT_GT(deadline.left(), 1e9);
    }
}

}  // namespace
