// The time a puzzle may take: CPU time, of the thread that solves it and of
// any thread that joins it, so that a limit means the same however many
// puzzles run at once and however busy the machine is.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>

namespace solver {

class Deadline {
public:
    // Wall-clock time, for spans within the work (how long a step took).
    using Clock = std::chrono::steady_clock;

    // A limit of a century or more is no limit. The clock counts nanoseconds
    // and would overflow a few centuries on, so such a limit would otherwise
    // wrap round into the past.
    static constexpr double NO_LIMIT_SECONDS = 100 * 365.25 * 24 * 3600;
    // At most this many threads work against one deadline.
    static constexpr int MAXTHREADS = 2;

    // `seconds` of CPU from now, counted on the calling thread, and on
    // every thread that joins later; `threads` is how many may.
    static Deadline after(double seconds, int threads = 1);

    // Counts the calling thread's CPU time, from now on, as well.
    void join() const;

    // True once the CPU used leaves less than `margin` before the limit.
    // Reading a thread's CPU clock is a system call, so it is read only once
    // the wall clock shows that the limit could have been reached: CPU time
    // never runs faster than the wall clock on one thread.
    bool passed(Clock::duration margin = Clock::duration::zero()) const;

    // The CPU seconds used so far, and those left (0 once passed).
    double used() const;
    double left() const;

private:
    struct Threads {
        std::array<clockid_t, MAXTHREADS> clocks{};
        std::array<std::chrono::nanoseconds, MAXTHREADS> started{};
        // Each thread's CPU time at its last reading: a thread that has
        // ended has no clock left to read.
        std::array<std::atomic<std::int64_t>, MAXTHREADS> last{};
        std::atomic<int> count{0};
        int most = 1;
    };

    std::chrono::nanoseconds spent() const;

    std::shared_ptr<Threads> threads_;
    std::chrono::nanoseconds limit_{};  // of CPU; max() for none
    // Before this, the limit cannot have been reached.
    mutable Clock::time_point nextlook_{};
};

}  // namespace solver
