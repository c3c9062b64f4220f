#include "solver/line_cache.h"

#include <algorithm>

namespace solver {

LineCache::LineCache(int bits, int startbits) : maxbits_(bits), startbits_(std::min(bits, startbits)) {}

namespace {

inline std::uint64_t mix(std::uint64_t h, std::uint64_t v)
{
    h ^= v;
    h *= 0x9E3779B97F4A7C15ULL;
    return h ^ (h >> 29);
}

inline std::uint64_t hashof(std::uint64_t h, Word bits) { return mix(h, bits); }

inline std::uint64_t hashof(std::uint64_t h, Pair bits)
{
    return mix(mix(h, static_cast<Word>(bits)), static_cast<Word>(bits >> 64));
}

inline std::uint64_t hashof(std::uint64_t h, const Wide& bits)
{
    for (Word word : bits.w)
        h = mix(h, word);
    return h;
}

// The slot of a line's known cells in a table of 2^bits slots: the hash's
// top bits.
template <typename Bits>
inline std::size_t slotof(int line, const Bits& filled, const Bits& empty, int bits)
{
    std::uint64_t h = hashof(hashof(static_cast<std::uint64_t>(line) + 1, filled), empty);
    return static_cast<std::size_t>((h * 0xD6E8FEB86659FD93ULL) >> (64 - bits));
}

}  // namespace

template <typename Bits>
void LineCache::grow(Table<Bits>& table, int bits)
{
    std::vector<Slot<Bits>> old(std::size_t(1) << bits);
    old.swap(table.slots);
    table.bits = bits;
    table.pushedout = 0;
    for (const Slot<Bits>& slot : old)
        if (slot.line >= 0)
            table.slots[slotof(slot.line, slot.filled, slot.empty, bits)] = slot;
}

template <typename Bits, class M>
bool LineCache::lookup(Table<Bits>& table, const LineClue& clue, int line, M& filled, M& empty)
{
    if (table.slots.empty())
        grow(table, startbits_);
    const Bits knownfilled = cut<Bits>(filled);
    const Bits knownempty = cut<Bits>(empty);
    Slot<Bits>* slot = &table.slots[slotof(line, knownfilled, knownempty, table.bits)];
    if (slot->line != line || slot->filled != knownfilled || slot->empty != knownempty) {
        if (slot->line >= 0 && ++table.pushedout >= table.slots.size() && table.bits < maxbits_) {
            grow(table, table.bits + 1);
            slot = &table.slots[slotof(line, knownfilled, knownempty, table.bits)];
        }
        slot->line = line;
        slot->filled = knownfilled;
        slot->empty = knownempty;
        slot->newfilled = knownfilled;
        slot->newempty = knownempty;
        slot->fits = solveline(clue, slot->newfilled, slot->newempty);
    }
    filled = cut<M>(slot->newfilled);
    empty = cut<M>(slot->newempty);
    return slot->fits;
}

template <class M>
bool LineCache::solve(const LineClue& clue, int line, M& filled, M& empty)
{
    switch (clue.kind) {
    case LineKind::word: return lookup(word_, clue, line, filled, empty);
    case LineKind::pair: return lookup(pair_, clue, line, filled, empty);
    case LineKind::wide: return lookup(wide_, clue, line, filled, empty);
    }
    return false;
}

template bool LineCache::solve(const LineClue&, int, Word&, Word&);
template bool LineCache::solve(const LineClue&, int, Pair&, Pair&);
template bool LineCache::solve(const LineClue&, int, Wide&, Wide&);

}  // namespace solver
