// The time a puzzle may take.
#pragma once

#include <chrono>

struct Deadline {
    std::chrono::steady_clock::time_point at;

    static Deadline after(double seconds)
    {
        auto span = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(seconds));
        return {std::chrono::steady_clock::now() + span};
    }
    bool passed() const { return std::chrono::steady_clock::now() >= at; }
};
