#include "files/names.h"

#include <array>

namespace files {

namespace {

struct Pattern {
    std::string_view letters;
    std::int16_t weight;
};

// Case-sensitive, found anywhere in the name: "data" is a picture file, and
// "DATA.dat" holds both cases of one pattern, so it sums to a saved game.
constexpr std::array<Pattern, 6> patterns{{
    {"dat", 1},
    {"DAT", 1},
    {"gam", 2},
    {"GAM", 2},
    {"num", 3},
    {"NUM", 3},
}};

}  // namespace

std::int16_t filekind(std::string_view name)
{
    // A "/" is never the second byte of a Shift-JIS character, so the last
    // one ends the folders in either encoding.
    name = ownname(name);
    std::int16_t sum = 0;
    for (const Pattern& p : patterns)
        if (name.find(p.letters) != std::string_view::npos)
            sum = static_cast<std::int16_t>(sum + p.weight);
    return sum;
}

bool hasext(std::string_view name, std::string_view ext)
{
    if (name.size() < ext.size())
        return false;
    std::string_view end = name.substr(name.size() - ext.size());
    for (std::size_t i = 0; i < ext.size(); ++i) {
        char ch = end[i];
        if ((ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch) != ext[i])
            return false;
    }
    return true;
}

std::string_view ownname(std::string_view name)
{
    std::size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

std::string stripext(std::string_view name)
{
    std::string_view own = ownname(name);
    std::size_t dot = own.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return std::string(name);
    return std::string(name.substr(0, name.size() - own.size() + dot));
}

std::string withext(std::string_view name, std::string_view ext) { return stripext(name) + std::string(ext); }

bool readabletitle(std::string_view title)
{
    if (title.empty())
        return false;
    for (char ch : title) {
        auto byte = static_cast<unsigned char>(ch);
        if (byte <= ' ' || byte == 0x7F)
            return false;
    }
    return true;
}

std::optional<std::string> titlefor(std::string_view name)
{
    if (readabletitle(name))
        return std::string(name);
    if (std::string_view own = ownname(name); readabletitle(own))
        return std::string(own);
    return std::nullopt;
}

}  // namespace files
