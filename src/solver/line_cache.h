// Line solving remembered: probing solves the same line with the same known
// cells over and over, so recent answers are kept in a table indexed by a
// hash of the line and its cells, a newer answer taking an older one's slot.
// Each kind of line (bits.h) has a table of its own, so that lines of up to
// 64 cells, the most common, have small slots and many answers stay in the
// processor's caches.
//
// A table starts small and doubles, its answers kept, each time as many
// answers as it has slots have pushed out others, up to its largest size: a
// puzzle that needs few answers never pays for clearing a large table.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "solver/line_solver.h"

namespace solver {

class LineCache {
public:
    // At most 2^bits slots in each table, 2^startbits at first (fewer when
    // `bits` is smaller).
    explicit LineCache(int bits = 15, int startbits = 9);

    // As solveline, for the line numbered `line` (any number that tells the
    // puzzle's lines apart). A line of one word in a grid of one word, the
    // most common, is answered here when its answer is remembered: this is
    // inlined where lines are propagated.
    template <class M>
    bool solve(const LineClue& clue, int line, M& filled, M& empty)
    {
        if constexpr (std::is_same_v<M, Word>) {
            if (clue.kind == LineKind::word && !word_.slots.empty()) {
                const Slot<Word>& slot = word_.slots[slotof(line, filled, empty, word_.bits)];
                if (slot.line == line && slot.filled == filled && slot.empty == empty) {
                    filled = slot.newfilled;
                    empty = slot.newempty;
                    return slot.fits;
                }
            }
        }
        return solvethrough(clue, line, filled, empty);
    }

    // The slots of every table, as they are now.
    std::size_t slots() const { return word_.slots.size() + pair_.slots.size() + wide_.slots.size(); }

private:
    template <typename Bits>
    struct Slot {
        Bits filled = 0;
        Bits empty = 0;
        Bits newfilled = 0;
        Bits newempty = 0;
        int line = -1;
        bool fits = false;
    };

    template <typename Bits>
    struct Table {
        std::vector<Slot<Bits>> slots;
        int bits = 0;
        std::size_t pushedout = 0;  // answers that took a used slot since the table last grew
    };

    template <class M>
    bool solvethrough(const LineClue& clue, int line, M& filled, M& empty);

    static std::uint64_t mix(std::uint64_t h, std::uint64_t v)
    {
        h ^= v;
        h *= 0x9E3779B97F4A7C15ULL;
        return h ^ (h >> 29);
    }
    static std::uint64_t hashof(std::uint64_t h, Word bits) { return mix(h, bits); }
    static std::uint64_t hashof(std::uint64_t h, Pair bits)
    {
        return mix(mix(h, static_cast<Word>(bits)), static_cast<Word>(bits >> 64));
    }
    static std::uint64_t hashof(std::uint64_t h, const Wide& bits)
    {
        for (Word word : bits.w)
            h = mix(h, word);
        return h;
    }
    // The slot of a line's known cells in a table of 2^bits slots: the
    // hash's top bits.
    template <typename Bits>
    static std::size_t slotof(int line, const Bits& filled, const Bits& empty, int bits)
    {
        std::uint64_t h = hashof(hashof(static_cast<std::uint64_t>(line) + 1, filled), empty);
        return static_cast<std::size_t>((h * 0xD6E8FEB86659FD93ULL) >> (64 - bits));
    }

    template <typename Bits, class M>
    bool lookup(Table<Bits>& table, const LineClue& clue, int line, M& filled, M& empty);
    template <typename Bits>
    static void grow(Table<Bits>& table, int bits);

    Table<Word> word_;
    Table<Pair> pair_;
    Table<Wide> wide_;
    int maxbits_;
    int startbits_;
};

// The one line cache of a puzzle, for every search of it (the search, and
// the search of windows round a first solution), taken by one search at a
// time: a search that finds it taken, by a search running at the same time
// on another thread, works with a cache of its own.
class SharedLineCache {
public:
    LineCache* take() { return taken_.exchange(true, std::memory_order_acquire) ? nullptr : &cache_; }
    void give() { taken_.store(false, std::memory_order_release); }

private:
    std::atomic<bool> taken_{false};
    LineCache cache_;
};

}  // namespace solver
