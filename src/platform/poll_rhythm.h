// When a program that polls the machine has done with what it read. It reads
// in passes (position, buttons, the key test, then it acts on what it got), so
// a change on the machine reaches its actions only at the end of the first
// whole pass that began after it. The reads since the last change show the
// pass: once they repeat with some period, twice over, the program has acted
// on the machine as it is, and reads the same again until something changes.
// The window host sleeps in such a read until an event comes.
#pragma once

#include <array>
#include <cstddef>

#include "platform/host.h"

namespace plat {

class PollRhythm {
public:
    // Fewer reads than this since a change never count as two passes: a
    // short run of one kind of read (x then y) is no pass.
    static constexpr std::size_t MIN_READS = 32;
    // The reads kept; a pass longer than half of this is never recognised.
    static constexpr std::size_t HISTORY = 256;

    // What the program reads, or what it has drawn, has changed.
    void changed();
    // The program makes the read `what` (after any change it sees).
    void read(InputRead what);

    // Two whole passes have been read since the last change.
    bool settled() const { return settled_; }
    // The program has polled through the whole history since the last change
    // without repeating a pass.
    bool irregular() const { return !settled_ && since_change_ >= HISTORY; }

private:
    bool repeats_twice() const;

    std::array<InputRead, HISTORY> kinds_{};  // a ring: the read n is at n % HISTORY
    std::size_t reads_ = 0;
    std::size_t since_change_ = 0;
    bool settled_ = false;
};

}  // namespace plat
