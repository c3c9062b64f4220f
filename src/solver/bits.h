// Sets of a line's cells or of its automaton's states, one bit each, in the
// smallest of three kinds that holds them: one 64-bit word (lines of up to
// 64 cells, most of them), a pair of words (up to 128), or four words (the
// longest lines a board may have). The same few operations are written for
// each, so that the solver's parts are written once for all three.
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

namespace solver {

using Word = std::uint64_t;
using Pair = unsigned __int128;

// 256 bits, word 0 the lowest.
struct Wide {
    Word w[4] = {0, 0, 0, 0};

    constexpr Wide() = default;
    constexpr Wide(unsigned long long low) : w{low, 0, 0, 0} {}

    explicit constexpr operator bool() const { return (w[0] | w[1] | w[2] | w[3]) != 0; }
    constexpr bool operator!() const { return !static_cast<bool>(*this); }
    friend constexpr bool operator==(const Wide& a, const Wide& b) = default;

    friend constexpr Wide operator&(Wide a, const Wide& b)
    {
        for (int i = 0; i < 4; ++i)
            a.w[i] &= b.w[i];
        return a;
    }
    friend constexpr Wide operator|(Wide a, const Wide& b)
    {
        for (int i = 0; i < 4; ++i)
            a.w[i] |= b.w[i];
        return a;
    }
    friend constexpr Wide operator^(Wide a, const Wide& b)
    {
        for (int i = 0; i < 4; ++i)
            a.w[i] ^= b.w[i];
        return a;
    }
    constexpr Wide operator~() const { return {~w[0], ~w[1], ~w[2], ~w[3], 0}; }
    constexpr Wide& operator&=(const Wide& b) { return *this = *this & b; }
    constexpr Wide& operator|=(const Wide& b) { return *this = *this | b; }
    constexpr Wide& operator^=(const Wide& b) { return *this = *this ^ b; }

    // Shifts by 0 to 255 bits.
    friend constexpr Wide operator<<(const Wide& a, int n)
    {
        Wide r;
        const int words = n >> 6, bits = n & 63;
        for (int i = 3; i >= words; --i) {
            Word v = a.w[i - words] << bits;
            if (bits && i - words > 0)
                v |= a.w[i - words - 1] >> (64 - bits);
            r.w[i] = v;
        }
        return r;
    }
    friend constexpr Wide operator>>(const Wide& a, int n)
    {
        Wide r;
        const int words = n >> 6, bits = n & 63;
        for (int i = 0; i + words < 4; ++i) {
            Word v = a.w[i + words] >> bits;
            if (bits && i + words < 3)
                v |= a.w[i + words + 1] << (64 - bits);
            r.w[i] = v;
        }
        return r;
    }

private:
    constexpr Wide(Word a, Word b, Word c, Word d, int) : w{a, b, c, d} {}
};

// Shifts by one bit, the automaton's step: for four words, without the
// general shift's loop.
inline Word up1(Word m) { return m << 1; }
inline Pair up1(Pair m) { return m << 1; }
inline Wide up1(const Wide& m)
{
    Wide r;
    r.w[0] = m.w[0] << 1;
    r.w[1] = m.w[1] << 1 | m.w[0] >> 63;
    r.w[2] = m.w[2] << 1 | m.w[1] >> 63;
    r.w[3] = m.w[3] << 1 | m.w[2] >> 63;
    return r;
}
inline Word down1(Word m) { return m >> 1; }
inline Pair down1(Pair m) { return m >> 1; }
inline Wide down1(const Wide& m)
{
    Wide r;
    r.w[0] = m.w[0] >> 1 | m.w[1] << 63;
    r.w[1] = m.w[1] >> 1 | m.w[2] << 63;
    r.w[2] = m.w[2] >> 1 | m.w[3] << 63;
    r.w[3] = m.w[3] >> 1;
    return r;
}

// How many bits each kind holds.
template <class M>
inline constexpr int BITS = sizeof(M) * 8;
template <>
inline constexpr int BITS<Wide> = 256;

inline bool hasbit(Word m, int i) { return (m >> i & 1) != 0; }
inline bool hasbit(Pair m, int i) { return (m >> i & 1) != 0; }
inline bool hasbit(const Wide& m, int i) { return (m.w[i >> 6] >> (i & 63) & 1) != 0; }

// The set of bit i alone.
template <class M>
inline M onebit(int i)
{
    return M(1) << i;
}
template <>
inline Wide onebit<Wide>(int i)
{
    Wide m;
    m.w[i >> 6] = Word(1) << (i & 63);
    return m;
}

// The set of bits 0 to n - 1 (every bit when n is the kind's size or more).
template <class M>
inline M lowbitsof(int n)
{
    return n >= BITS<M> ? ~M(0) : onebit<M>(n) - 1;
}
template <>
inline Wide lowbitsof<Wide>(int n)
{
    Wide m;
    for (int i = 0; i < 4; ++i)
        m.w[i] = n >= 64 * (i + 1) ? ~Word(0) : n <= 64 * i ? 0 : (Word(1) << (n - 64 * i)) - 1;
    return m;
}

inline int popcount(Word m) { return std::popcount(m); }
inline int popcount(Pair m) { return std::popcount(static_cast<Word>(m)) + std::popcount(static_cast<Word>(m >> 64)); }
inline int popcount(const Wide& m)
{
    return std::popcount(m.w[0]) + std::popcount(m.w[1]) + std::popcount(m.w[2]) + std::popcount(m.w[3]);
}

// The lowest and the highest bit set; the set must not be empty.
inline int lowestbit(Word m) { return std::countr_zero(m); }
inline int lowestbit(Pair m)
{
    auto low = static_cast<Word>(m);
    return low ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<Word>(m >> 64));
}
inline int lowestbit(const Wide& m)
{
    int i = 0;
    while (!m.w[i])
        ++i;
    return 64 * i + std::countr_zero(m.w[i]);
}
inline int highestbit(Word m) { return 63 - std::countl_zero(m); }
inline int highestbit(Pair m)
{
    auto high = static_cast<Word>(m >> 64);
    return high ? 127 - std::countl_zero(high) : 63 - std::countl_zero(static_cast<Word>(m));
}
inline int highestbit(const Wide& m)
{
    int i = 3;
    while (!m.w[i])
        --i;
    return 64 * i + 63 - std::countl_zero(m.w[i]);
}

// Sets bit i when `on`, without a branch.
inline void setbitif(Word& m, int i, bool on) { m |= Word(on) << i; }
inline void setbitif(Pair& m, int i, bool on) { m |= Pair(on) << i; }
inline void setbitif(Wide& m, int i, bool on) { m.w[i >> 6] |= Word(on) << (i & 63); }

// The set without its lowest bit.
inline Word droplowest(Word m) { return m & (m - 1); }
inline Pair droplowest(Pair m) { return m & (m - 1); }
inline Wide droplowest(Wide m)
{
    for (Word& word : m.w)
        if (word) {
            word &= word - 1;
            break;
        }
    return m;
}

// The lowest bits of a set in another kind (`To` as wide as the bits used).
template <class To, class From>
inline To cut(const From& m)
{
    if constexpr (std::is_same_v<To, From>)
        return m;
    else if constexpr (std::is_same_v<From, Wide>) {
        if constexpr (std::is_same_v<To, Word>)
            return m.w[0];
        else
            return Pair(m.w[0]) | Pair(m.w[1]) << 64;
    } else if constexpr (std::is_same_v<To, Wide>) {
        Wide r(static_cast<Word>(m));
        if constexpr (std::is_same_v<From, Pair>)
            r.w[1] = static_cast<Word>(m >> 64);
        return r;
    } else
        return static_cast<To>(m);
}

}  // namespace solver
