#include "tovprint/bidi_text.h"

#include <vector>

namespace tovprint {

namespace {

enum class Control { none, embedding, pop_embedding, isolate, pop_isolate };

// The control the three bytes at `at` are, if any: U+202A to U+202E are
// E2 80 AA to AE, U+2066 to U+2069 E2 81 A6 to A9.
Control control_at(std::string_view text, std::size_t at)
{
    if (at + 3 > text.size() || static_cast<unsigned char>(text[at]) != 0xE2)
        return Control::none;
    const auto second = static_cast<unsigned char>(text[at + 1]), third = static_cast<unsigned char>(text[at + 2]);
    if (second == 0x80 && third >= 0xAA && third <= 0xAE)
        return third == 0xAC ? Control::pop_embedding : Control::embedding;
    if (second == 0x81 && third >= 0xA6 && third <= 0xA9)
        return third == 0xA9 ? Control::pop_isolate : Control::isolate;
    return Control::none;
}

// The code point that the UTF-8 sequence at `at` begins, and its length in
// `size`; a byte that begins none is itself, one byte long.
char32_t code_at(std::string_view text, std::size_t at, std::size_t& size)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    size = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (at + size > text.size()) {
        size = 1;
        return lead;
    }
    char32_t code = size == 1 ? lead : lead & (0x7F >> size);
    for (std::size_t k = 1; k < size; ++k)
        code = code << 6 | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    return code;
}

// Right-to-left scripts (Hebrew, Arabic, Syriac, Thaana, NKo and their
// neighbours, their presentation forms, those beyond the first plane), the
// marks RLM and ALM and every bidirectional control.
bool turns(char32_t c)
{
    return (c >= 0x0590 && c <= 0x08FF) || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
           (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF);
}

bool turns_neighbours(std::string_view text)
{
    std::size_t size = 1;
    for (std::size_t at = 0; at < text.size(); at += size)
        if (turns(code_at(text, at, size)))
            return true;
    return false;
}

}  // namespace

std::string paired_bidi_only(std::string_view utf8)
{
    struct Open {
        std::size_t at;
        bool isolate;
    };
    std::vector<Open> open;
    std::vector<bool> drop(utf8.size(), false);
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        switch (control_at(utf8, at)) {
        case Control::none: continue;
        case Control::embedding:
        case Control::isolate: open.push_back({at, control_at(utf8, at) == Control::isolate}); break;
        case Control::pop_embedding:
            // It closes the last embedding opened inside the current isolate.
            if (!open.empty() && !open.back().isolate)
                open.pop_back();
            else
                drop[at] = true;
            break;
        case Control::pop_isolate: {
            // It closes the last isolate, and with it every embedding opened
            // inside, which had no pop of their own.
            std::size_t k = open.size();
            while (k > 0 && !open[k - 1].isolate)
                --k;
            if (k == 0) {
                drop[at] = true;
                break;
            }
            for (std::size_t j = k; j < open.size(); ++j)
                drop[open[j].at] = true;
            open.resize(k - 1);
            break;
        }
        }
        at += 2;
    }
    for (const Open& o : open)
        drop[o.at] = true;
    std::string kept;
    kept.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        if (drop[at]) {
            at += 2;
            continue;
        }
        kept += utf8[at];
    }
    return kept;
}

std::string isolated(std::string_view utf8)
{
    std::string kept = paired_bidi_only(utf8);
    return turns_neighbours(kept) ? "\u2068" + kept + "\u2069" : kept;
}

}  // namespace tovprint
