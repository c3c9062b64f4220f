// A small random number generator of our own (splitmix64), so that a seed
// gives the same numbers, and so the same puzzle, with every compiler and
// library.
#pragma once

#include <cstdint>

namespace tovgen {

class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 to bound - 1; the slight bias of the remainder does not matter here.
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }
    // True with the given chance, counted in millionths so that no floating
    // point rounding enters the sequence.
    bool chance(int millionths) { return below(1000000) < millionths; }

private:
    std::uint64_t state;
};

}  // namespace tovgen
