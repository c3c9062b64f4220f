/*
 * Measures the CPU time of the threads that have joined a deadline against its limit. after sets
 * the limit and joins the calling thread; spent adds up what each joined thread has used since
 * joining, and passed, used and left build on it. Copies of a deadline share the thread slots
 * through threads_, but each keeps its own nextlook_.
 */
#include "solver/deadline.h"

#include <pthread.h>

#include <algorithm>

namespace solver {

namespace {

// False when the clock is gone with its thread.
bool cputime(clockid_t clock, std::chrono::nanoseconds& time)
{
    timespec now{};
    if (clock_gettime(clock, &now) != 0)
        return false;
    time = std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    return true;
}

clockid_t thisthread()
{
    clockid_t clock = CLOCK_THREAD_CPUTIME_ID;
    // Another thread reads this thread's clock by its id; the id of the
    // calling thread would name the reader's own.
    if (pthread_getcpuclockid(pthread_self(), &clock) != 0)
        clock = CLOCK_THREAD_CPUTIME_ID;
    return clock;
}

}  // namespace

Deadline Deadline::after(double seconds, int threads)
{
    Deadline deadline;
    deadline.threads_ = std::make_shared<Threads>();
    // At least 1, as passed divides by it.
    deadline.threads_->most = std::clamp(threads, 1, MAXTHREADS);
    deadline.limit_ = seconds < NO_LIMIT_SECONDS
                          ? std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(std::max(0.0, seconds)))
                          : std::chrono::nanoseconds::max();
    deadline.join();
    return deadline;
}

void Deadline::join() const
{
    Threads& threads = *threads_;
    int slot = threads.count.load();
    if (slot >= MAXTHREADS)
        return;
    threads.clocks[slot] = thisthread();
    std::chrono::nanoseconds now{};
    cputime(threads.clocks[slot], now);
    threads.started[slot] = now;
    // Gives spent a value to fall back on if the thread ends before its clock is read again.
    threads.last[slot].store(now.count());
    // Raised last, so that spent on another thread sees a slot only once it is filled.
    threads.count.store(slot + 1);
}

std::chrono::nanoseconds Deadline::spent() const
{
    std::chrono::nanoseconds total{};
    Threads& threads = *threads_;
    for (int k = 0, n = threads.count.load(); k < n; ++k) {
        std::chrono::nanoseconds now{};
        // A thread that has ended still counts, with its time at the last successful reading.
        if (cputime(threads.clocks[k], now))
            threads.last[k].store(now.count());
        else
            now = std::chrono::nanoseconds(threads.last[k].load());
        total += now - threads.started[k];
    }
    return total;
}

bool Deadline::passed(Clock::duration margin) const
{
    if (limit_ == std::chrono::nanoseconds::max())
        return false;
    const Clock::time_point now = Clock::now();
    if (now + margin < nextlook_)
        return false;
    const std::chrono::nanoseconds left = limit_ - spent();
    if (left <= margin)
        return true;
    // The joined threads together use CPU at most `most` times as fast as the wall clock runs:
    // with 10 s left, no margin and two threads, the next look is 5 s away.
    nextlook_ = now + (left - margin) / threads_->most;
    return false;
}

double Deadline::used() const { return std::chrono::duration<double>(spent()).count(); }

double Deadline::left() const
{
    // Handed back to after, this value again means no limit.
    if (limit_ == std::chrono::nanoseconds::max())
        return NO_LIMIT_SECONDS;
    return std::max(0.0, std::chrono::duration<double>(limit_ - spent()).count());
}

}  // namespace solver
