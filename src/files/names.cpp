#include "files/names.h"

#include <array>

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
    std::int16_t sum = 0;
    for (const Pattern& p : patterns)
        if (name.find(p.letters) != std::string_view::npos)
            sum = static_cast<std::int16_t>(sum + p.weight);
    return sum;
}

std::string stripext(std::string_view name)
{
    // A "." at byte 0 is the whole name (".gam"), not an extension; a "." in
    // a directory part counts like any other.
    std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return std::string(name);
    return std::string(name.substr(0, dot));
}
