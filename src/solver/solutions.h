// The distinct solutions found so far; two are enough to tell. The search
// and the SAT solver may add to them from two threads at once.
#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

#include "puzzles/puzzle.h"

namespace solver {

class Solutions {
public:
    bool enough() const { return count() >= 2; }
    std::size_t count() const { return count_.load(std::memory_order_acquire); }
    bool empty() const { return count() == 0; }

    // A copy of solution `i`, which must exist.
    foreign::Picture at(std::size_t i) const
    {
        std::lock_guard lock(mutex_);
        return found_.at(i);
    }

    std::vector<foreign::Picture> all() const
    {
        std::lock_guard lock(mutex_);
        return found_;
    }

    void add(const foreign::Picture& picture)
    {
        std::lock_guard lock(mutex_);
        if (found_.size() >= 2)
            return;
        for (const foreign::Picture& old : found_)
            if (old == picture)
                return;
        found_.push_back(picture);
        count_.store(found_.size(), std::memory_order_release);
    }

private:
    mutable std::mutex mutex_;
    std::vector<foreign::Picture> found_;
    std::atomic<std::size_t> count_{0};
};

}  // namespace solver
