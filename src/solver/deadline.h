// The time a puzzle may take.
#pragma once

#include <chrono>

struct Deadline {
    using Clock = std::chrono::steady_clock;

    // A limit of a century or more is no limit. The clock counts nanoseconds
    // and would overflow a few centuries on, so such a limit would otherwise
    // wrap round into the past.
    static constexpr double NO_LIMIT_SECONDS = 100 * 365.25 * 24 * 3600;

    Clock::time_point at;

    static Deadline after(double seconds)
    {
        if (!(seconds < NO_LIMIT_SECONDS))
            return {Clock::time_point::max()};
        auto span = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        return {Clock::now() + span};
    }
    bool passed() const { return Clock::now() >= at; }

    // The deadline for work that must leave `span` after it, such as
    // tearing down what the work built.
    Deadline sooner(Clock::duration span) const
    {
        if (at == Clock::time_point::max())
            return *this;
        return {at - span};
    }
};
