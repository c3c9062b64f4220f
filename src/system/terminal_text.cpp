#include "system/terminal_text.h"

namespace plat {

std::string visible(std::string_view bytes)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x20 || b == 0x7F) {
            shown += "\\x";
            shown += hex[b >> 4];
            shown += hex[b & 15];
        } else {
            shown += ch;
        }
    }
    return shown;
}

std::string visible_utf8(std::string_view utf8)
{
    std::string shown;
    shown.reserve(utf8.size());
    std::size_t from = 0;
    for (std::size_t at = 0; at + 1 < utf8.size(); ++at) {
        const auto next = static_cast<unsigned char>(utf8[at + 1]);
        if (static_cast<unsigned char>(utf8[at]) != 0xC2 || next < 0x80 || next > 0x9F)
            continue;
        shown += visible(utf8.substr(from, at - from));
        shown += "\\x";
        shown += "0123456789abcdef"[next >> 4];
        shown += "0123456789abcdef"[next & 15];
        from = at + 2;
        ++at;
    }
    return shown + visible(utf8.substr(from));
}

std::string excerpt(std::string_view utf8_line)
{
    if (utf8_line.size() <= EXCERPT_BYTES)
        return visible_utf8(utf8_line);
    std::size_t end = EXCERPT_BYTES;
    // A continuation byte (10xxxxxx) would leave half a character.
    while (end > 0 && (static_cast<unsigned char>(utf8_line[end]) & 0xC0) == 0x80)
        --end;
    return visible_utf8(utf8_line.substr(0, end)) + "...";
}

}  // namespace plat
