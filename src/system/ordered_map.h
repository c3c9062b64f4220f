// Doing many pieces of work on several threads and taking their results in
// their order.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace plat {

// Runs `work(item)` on up to `jobs` threads for every item `next()` gives
// until it gives nothing, and `take(item, result)` on the calling thread for
// each, in the order given: a result is taken once it and every one before
// it are done, and let go with its item once taken. `next` runs on the
// calling thread, and no more than `window` items are given and not yet
// taken at once, so that work without end takes bounded memory. With one
// job nothing runs beside the calling thread.
template <typename Next, typename Work, typename Take>
void ordered_stream_map(int jobs, std::size_t window, Next&& next, Work&& work, Take&& take)
{
    using Item = typename std::invoke_result_t<Next&>::value_type;
    using Result = std::invoke_result_t<Work&, Item&>;
    if (jobs <= 1) {
        while (std::optional<Item> item = next()) {
            Result result = work(*item);
            take(*item, result);
        }
        return;
    }
    struct Slot {
        Item item;
        std::optional<Result> result;
    };
    // A deque keeps its elements in place as it grows and shrinks at its
    // ends, so a worker holds its slot while the calling thread adds more.
    std::deque<Slot> slots;     // given and not yet taken, in order
    std::deque<Slot*> waiting;  // given and not yet begun; the mutex guards it
    bool over = false;          // and this, and the slots' results
    std::mutex mutex;
    std::condition_variable begin, done;
    auto worker = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            begin.wait(lock, [&] { return !waiting.empty() || over; });
            if (waiting.empty())
                return;
            Slot* slot = waiting.front();
            waiting.pop_front();
            lock.unlock();
            Result result = work(slot->item);
            lock.lock();
            slot->result = std::move(result);
            done.notify_one();
        }
    };
    std::vector<std::jthread> workers;
    // Tells the workers to end before they are joined, however this ends.
    struct Over {
        std::mutex& mutex;
        bool& over;
        std::condition_variable& begin;
        ~Over()
        {
            {
                std::lock_guard lock(mutex);
                over = true;
            }
            begin.notify_all();
        }
    } ending{mutex, over, begin};
    for (int j = 0; j < jobs; ++j)
        workers.emplace_back(worker);
    window = std::max<std::size_t>(window, 1);
    for (bool more = true;;) {
        // The window is filled again only once half of it is taken, so that
        // the workers are woken for many items at a time.
        std::vector<Slot> given;
        while (more && slots.size() <= window / 2 && slots.size() + given.size() < window) {
            std::optional<Item> item = next();
            if ((more = item.has_value()))
                given.push_back(Slot{std::move(*item), std::nullopt});
        }
        if (!given.empty()) {
            std::lock_guard lock(mutex);
            for (Slot& slot : given) {
                slots.push_back(std::move(slot));
                waiting.push_back(&slots.back());
            }
            begin.notify_all();
        }
        if (slots.empty())
            break;
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return slots.front().result.has_value(); });
        lock.unlock();
        take(slots.front().item, *slots.front().result);
        // Only this thread changes `slots` itself, and no worker holds a
        // slot that is done.
        slots.pop_front();
    }
}

// Runs `work(i)` for every i below `count` on up to `jobs` threads, and
// `take(i, result)` on the calling thread for each, in the order of i, as
// above, with every piece of work given at once. With one job, or one piece
// of work, nothing runs beside the calling thread.
template <typename Work, typename Take>
void ordered_parallel_map(std::size_t count, int jobs, Work&& work, Take&& take)
{
    std::size_t given = 0;
    ordered_stream_map(
        static_cast<int>(std::min<std::size_t>(std::max(jobs, 1), count)), count,
        [&]() -> std::optional<std::size_t> {
            if (given == count)
                return std::nullopt;
            return given++;
        },
        [&](std::size_t i) { return work(i); }, [&](std::size_t i, auto& result) { take(i, result); });
}

}  // namespace plat
