// The graphics plane and its palette: what the screen shows, independent of
// any host. Shared by the machine, the PNG dumps and the print program.
#pragma once

#include <array>
#include <cstdint>

namespace plat {

inline constexpr int SCREEN_WIDTH = 640;
inline constexpr int SCREEN_HEIGHT = 400;
inline constexpr int PALETTE_SIZE = 16;

// One palette entry: red, green and blue levels, 0 to 15 each.
struct Level {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Level&) const = default;
};

struct ScreenImage {
    // Colour numbers 0 to 15, row by row from the top left.
    std::array<std::uint8_t, SCREEN_WIDTH * SCREEN_HEIGHT> plane{};
    std::array<Level, PALETTE_SIZE> palette{};

    std::uint8_t at(int x, int y) const { return plane[y * SCREEN_WIDTH + x]; }
};

// A 4-bit level as an 8-bit channel: 15 becomes 255.
constexpr std::uint8_t channel(std::uint8_t level) { return static_cast<std::uint8_t>(level * 17); }

}  // namespace plat
