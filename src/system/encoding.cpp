#include "system/encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace plat {

namespace {

// One conversion through iconv; nothing when any byte cannot be converted.
// Plain ASCII is the same in both encodings, and is most of what is
// converted (names, titles), so it is copied without opening iconv, which
// loads a conversion module on first use.
std::optional<std::string> convert(const char* to, const char* from, std::string_view text)
{
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(text);
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out(text.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inleft = text.size();
    char* outp = out.data();
    std::size_t outleft = out.size();
    std::size_t r = iconv(cd, &in, &inleft, &outp, &outleft);
    if (r != static_cast<std::size_t>(-1))
        r = iconv(cd, nullptr, nullptr, &outp, &outleft);
    iconv_close(cd);
    if (r == static_cast<std::size_t>(-1) || inleft != 0)
        return std::nullopt;
    out.resize(out.size() - outleft);
    return out;
}

}  // namespace

std::optional<std::string> sjis_to_utf8(std::string_view sjis) { return convert("UTF-8", "CP932", sjis); }

std::optional<std::string> utf8_to_sjis(std::string_view utf8) { return convert("CP932", "UTF-8", utf8); }

std::string sjis_to_utf8_lossy(std::string_view sjis)
{
    if (auto whole = sjis_to_utf8(sjis))
        return *whole;
    std::string out;
    std::size_t i = 0;
    while (i < sjis.size()) {
        std::size_t n = (sjis_lead(static_cast<unsigned char>(sjis[i])) && i + 1 < sjis.size()) ? 2 : 1;
        if (auto one = sjis_to_utf8(sjis.substr(i, n)))
            out += *one;
        else
            out += "\xEF\xBF\xBD";
        i += n;
    }
    return out;
}

std::string host_name(std::string_view sjis_name)
{
    if (auto name = sjis_to_utf8(sjis_name))
        return *name;
    return std::string(sjis_name);
}

std::string program_name(std::string_view utf8_name)
{
    if (auto name = utf8_to_sjis(utf8_name))
        return *name;
    return std::string(utf8_name);
}

}  // namespace plat
