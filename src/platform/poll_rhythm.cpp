#include "platform/poll_rhythm.h"

#include <algorithm>

namespace plat {

void PollRhythm::changed()
{
    since_change_ = 0;
    settled_ = false;
}

void PollRhythm::read(InputRead what)
{
    kinds_[reads_ % HISTORY] = what;
    ++reads_;
    if (since_change_ < HISTORY)
        ++since_change_;
    // Looked at again at every read: a program whose pass changes with
    // nothing changed on the machine is not done.
    settled_ = since_change_ >= MIN_READS && repeats_twice();
}

// The reads since the last change (as many as are kept) hold a period p at
// least twice: each read is of the kind read p reads before it.
bool PollRhythm::repeats_twice() const
{
    const std::size_t length = std::min(since_change_, HISTORY);
    const std::size_t first = reads_ - length;
    auto kind = [this, first](std::size_t i) { return kinds_[(first + i) % HISTORY]; };
    for (std::size_t period = 1; period <= length / 2; ++period) {
        std::size_t i = period;
        while (i < length && kind(i) == kind(i - period))
            ++i;
        if (i == length)
            return true;
    }
    return false;
}

}  // namespace plat
