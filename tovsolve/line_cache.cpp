#include "line_cache.h"

LineCache::LineCache(int bits) : slots_(std::size_t(1) << bits), shift_(64 - bits) {}

namespace {

inline std::uint64_t mix(std::uint64_t h, std::uint64_t v)
{
    h ^= v;
    h *= 0x9E3779B97F4A7C15ULL;
    return h ^ (h >> 29);
}

}  // namespace

bool LineCache::solve(const LineClue& clue, int line, Mask& filled, Mask& empty)
{
    std::uint64_t h = mix(static_cast<std::uint64_t>(line) + 1, static_cast<std::uint64_t>(filled));
    h = mix(h, static_cast<std::uint64_t>(filled >> 64));
    h = mix(h, static_cast<std::uint64_t>(empty));
    h = mix(h, static_cast<std::uint64_t>(empty >> 64));
    Slot& slot = slots_[(h * 0xD6E8FEB86659FD93ULL) >> shift_];
    if (slot.line != line || slot.filled != filled || slot.empty != empty) {
        slot.line = line;
        slot.filled = filled;
        slot.empty = empty;
        slot.newfilled = filled;
        slot.newempty = empty;
        slot.fits = solveline(clue, slot.newfilled, slot.newempty);
    }
    filled = slot.newfilled;
    empty = slot.newempty;
    return slot.fits;
}
