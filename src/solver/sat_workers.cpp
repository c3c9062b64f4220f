#include "solver/sat_workers.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace solver {

namespace {

class Workers {
public:
    void run(std::function<void()> job)
    {
        std::unique_lock lock(mutex_);
        if (idle_ == 0) {
            lock.unlock();
            std::thread(&Workers::serve, this, std::move(job)).detach();
            return;
        }
        // An idle thread is taken for this job now, so that the next job
        // finds it busy even before it wakes.
        --idle_;
        jobs_.push_back(std::move(job));
        lock.unlock();
        waiting_.notify_one();
    }

private:
    void serve(std::function<void()> job)
    {
        for (;;) {
            job();
            job = nullptr;
            std::unique_lock lock(mutex_);
            ++idle_;
            waiting_.wait(lock, [&] { return !jobs_.empty(); });
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
    }

    std::mutex mutex_;
    std::condition_variable waiting_;
    std::deque<std::function<void()>> jobs_;
    int idle_ = 0;  // threads waiting, less the jobs handed to them not yet taken
};

}  // namespace

void runonworker(std::function<void()> job)
{
    // Never destroyed: its threads may still be waiting when the program
    // ends.
    static Workers* const workers = new Workers;
    workers->run(std::move(job));
}

}  // namespace solver
