#include "solver/line_cache.h"

#include <algorithm>

namespace solver {

LineCache::LineCache(int bits, int startbits) : maxbits_(bits), startbits_(std::min(bits, startbits)) {}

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
bool LineCache::solvethrough(const LineClue& clue, int line, M& filled, M& empty)
{
    switch (clue.kind) {
    case LineKind::word: return lookup(word_, clue, line, filled, empty);
    case LineKind::pair: return lookup(pair_, clue, line, filled, empty);
    case LineKind::wide: return lookup(wide_, clue, line, filled, empty);
    }
    return false;
}

template bool LineCache::solvethrough(const LineClue&, int, Word&, Word&);
template bool LineCache::solvethrough(const LineClue&, int, Pair&, Pair&);
template bool LineCache::solvethrough(const LineClue&, int, Wide&, Wide&);

}  // namespace solver
