#include "solver/line_cache.h"

LineCache::LineCache(int bits) : shift_(64 - bits) {}

namespace {

inline std::uint64_t mix(std::uint64_t h, std::uint64_t v)
{
    h ^= v;
    h *= 0x9E3779B97F4A7C15ULL;
    return h ^ (h >> 29);
}

inline std::uint64_t hashof(std::uint64_t h, std::uint64_t bits) { return mix(h, bits); }

inline std::uint64_t hashof(std::uint64_t h, Mask bits)
{
    return mix(mix(h, static_cast<std::uint64_t>(bits)), static_cast<std::uint64_t>(bits >> 64));
}

}  // namespace

template <typename Bits>
bool LineCache::lookup(std::vector<Slot<Bits>>& slots, int shift, const LineClue& clue, int line, Mask& filled,
                       Mask& empty)
{
    if (slots.empty())
        slots.resize(std::size_t(1) << (64 - shift));
    const auto knownfilled = static_cast<Bits>(filled);
    const auto knownempty = static_cast<Bits>(empty);
    std::uint64_t h = hashof(hashof(static_cast<std::uint64_t>(line) + 1, knownfilled), knownempty);
    Slot<Bits>& slot = slots[(h * 0xD6E8FEB86659FD93ULL) >> shift];
    if (slot.line != line || slot.filled != knownfilled || slot.empty != knownempty) {
        Mask newfilled = filled;
        Mask newempty = empty;
        slot.line = line;
        slot.filled = knownfilled;
        slot.empty = knownempty;
        slot.fits = solveline(clue, newfilled, newempty);
        slot.newfilled = static_cast<Bits>(newfilled);
        slot.newempty = static_cast<Bits>(newempty);
    }
    filled = slot.newfilled;
    empty = slot.newempty;
    return slot.fits;
}

bool LineCache::solve(const LineClue& clue, int line, Mask& filled, Mask& empty)
{
    if (clue.narrow)
        return lookup(narrow_, shift_, clue, line, filled, empty);
    return lookup(wide_, shift_, clue, line, filled, empty);
}
