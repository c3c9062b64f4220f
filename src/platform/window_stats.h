// What the window host has done, for measuring it: when it last took a
// mouse button press and when it last showed a new picture.
#pragma once

#include <chrono>
#include <cstdint>

namespace plat {

struct WindowStats {
    using Clock = std::chrono::steady_clock;
    std::uint64_t presents = 0;
    std::uint64_t presented_screen_version = 0;  // of the last picture shown
    Clock::time_point last_present{};
    Clock::time_point last_button_press{};
    Clock::time_point last_present_began{};
    Clock::duration presenting{};  // time spent presenting, all pictures together
};

const WindowStats& window_stats();

}  // namespace plat
