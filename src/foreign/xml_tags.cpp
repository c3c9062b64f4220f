#include "foreign/xml_tags.h"

#include <array>
#include <cstdint>

namespace foreign {

namespace {

// How the characters that shape the markup are read: code units of one, two
// or four bytes, either order, and EBCDIC's own codes for them.
struct Units {
    int width = 1;
    bool big = true;
    bool ebcdic = false;
};

Units unitsof(std::string_view text)
{
    auto starts = [&](std::initializer_list<int> bytes) {
        if (text.size() < bytes.size())
            return false;
        std::size_t i = 0;
        for (int b : bytes)
            if (static_cast<unsigned char>(text[i++]) != b)
                return false;
        return true;
    };
    if (starts({0, 0, 0, 0x3C}) || starts({0, 0, 0xFE, 0xFF}))
        return {4, true, false};
    if (starts({0x3C, 0, 0, 0}) || starts({0xFF, 0xFE, 0, 0}))
        return {4, false, false};
    if (starts({0xFE, 0xFF}) || starts({0, 0x3C, 0, 0x3F}))
        return {2, true, false};
    if (starts({0xFF, 0xFE}) || starts({0x3C, 0, 0x3F, 0}))
        return {2, false, false};
    if (starts({0x4C, 0x6F, 0xA7, 0x94}))
        return {1, true, true};
    return {};
}

// The character at code unit `i`, as ASCII for the few that matter.
class Reader {
public:
    Reader(std::string_view text, Units units) : text_(text), units_(units) {}
    std::size_t size() const { return text_.size() / units_.width; }
    char32_t operator[](std::size_t i) const
    {
        std::uint32_t value = 0;
        for (int b = 0; b < units_.width; ++b) {
            const int at = units_.big ? b : units_.width - 1 - b;
            value = value << 8 | static_cast<unsigned char>(text_[i * units_.width + at]);
        }
        return units_.ebcdic ? fromebcdic(value) : value;
    }

private:
    static char32_t fromebcdic(std::uint32_t code)
    {
        switch (code) {
        case 0x4C: return '<';
        case 0x6E: return '>';
        case 0x7E: return '=';
        case 0x7F: return '"';
        case 0x7D: return '\'';
        case 0x5A: return '!';
        case 0x6F: return '?';
        case 0x61: return '/';
        case 0x60: return '-';
        case 0xAD: return '[';
        case 0xBD: return ']';
        case 0x25: return '\n';
        default: return 0x80;  // nothing that shapes the markup
        }
    }

    std::string_view text_;
    Units units_;
};

}  // namespace

std::optional<long> crowdedtag(std::string_view text, int most)
{
    const Reader in(text, unitsof(text));
    const std::size_t n = in.size();
    long line = 1;
    // Skips to just past `end` (ASCII, as code units), counting lines.
    auto skipto = [&](std::size_t& i, std::string_view end) {
        for (; i < n; ++i) {
            if (in[i] == '\n')
                ++line;
            bool found = i + end.size() <= n;
            for (std::size_t k = 0; found && k < end.size(); ++k)
                found = in[i + k] == static_cast<unsigned char>(end[k]);
            if (found) {
                i += end.size();
                return;
            }
        }
    };
    auto opens = [&](std::size_t i, std::string_view what) {
        for (std::size_t k = 0; k < what.size(); ++k)
            if (i + k >= n || in[i + k] != static_cast<unsigned char>(what[k]))
                return false;
        return true;
    };
    for (std::size_t i = 0; i < n;) {
        const char32_t c = in[i];
        if (c == '\n')
            ++line;
        if (c != '<') {
            ++i;
            continue;
        }
        if (opens(i, "<!--")) {
            i += 4;
            skipto(i, "-->");
            continue;
        }
        if (opens(i, "<![CDATA[")) {
            i += 9;
            skipto(i, "]]>");
            continue;
        }
        if (opens(i, "<?")) {
            i += 2;
            skipto(i, "?>");
            continue;
        }
        // A declaration (<!DOCTYPE, <!ATTLIST, ...) or a start tag: to its
        // '>' outside quotes; the '=' of a start tag each begin an
        // attribute's value.
        const bool declaration = opens(i, "<!");
        const bool endtag = opens(i, "</");
        const long tagline = line;
        int attributes = 0;
        char32_t quote = 0;
        for (++i; i < n; ++i) {
            const char32_t d = in[i];
            if (d == '\n')
                ++line;
            if (quote) {
                if (d == quote)
                    quote = 0;
            }
            else if (d == '"' || d == '\'')
                quote = d;
            else if (d == '>') {
                ++i;
                break;
            }
            else if (d == '<' && declaration)
                break;  // a declaration inside the document type's subset
            else if (d == '=' && !declaration && !endtag && ++attributes > most)
                return tagline;
        }
    }
    return std::nullopt;
}

}  // namespace foreign
