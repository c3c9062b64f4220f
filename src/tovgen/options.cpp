#include "tovgen/options.h"

#include <charconv>
#include <cmath>

#include "system/language.h"

namespace tovgen {

const char* const USAGE = N_(
    "usage: tovgen [-s COLSxROWS] [--level LEVEL] [--seed N] [--density D] [--symmetric]\n"
    "              [-n COUNT] [-j N] [-t SECONDS] OUTPUT\n"
    "Makes a random puzzle with exactly one solution, proved by the solver, and writes\n"
    "it in the format OUTPUT's name says (.dat .num .non .xml .png .pbm, or - for a\n"
    "preview).\n"
    "  -s COLSxROWS   the board's size, 2 to 80 a side (default 20x15)\n"
    "  --level LEVEL  easy (line logic alone), medium (probing, no search) or hard\n"
    "                 (search), as tovsolve reports it (default easy)\n"
    "  --seed N       the same seed, size and level make the same puzzle (default: from\n"
    "                 the clock, and told)\n"
    "  --density D    the share of cells filled before smoothing, 0.1 to 0.9 (default\n"
    "                 0.55 for easy, 0.52 for medium, 0.45 for hard, up to 0.5 on\n"
    "                 boards larger than 80x50)\n"
    "  --symmetric    the picture is mirrored left to right\n"
    "  -n COUNT       COUNT puzzles, OUTPUT's name numbered (p-001.dat, ...); puzzle K\n"
    "                 has the seed N + K - 1\n"
    "  -j N           make N puzzles at a time (default 1)\n"
    "  -t SECONDS     time for finding each puzzle before giving up (default 60)\n"
    "  -h             this text\n"
    "Exit status: 0 when every puzzle is written, else 1.\n");

namespace {

template <typename Number>
bool readnumber(const std::string& text, Number& value)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool readsize(const std::string& text, Look& look)
{
    std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos)
        return false;
    int width = 0, height = 0;
    if (!readnumber(text.substr(0, x), width) || !readnumber(text.substr(x + 1), height))
        return false;
    if (width < 2 || width > 80 || height < 2 || height > 80)
        return false;
    look.width = width;
    look.height = height;
    return true;
}

}  // namespace

ParsedOptions parseoptions(const std::vector<std::string>& arguments)
{
    ParsedOptions parsed;
    Options& options = parsed.options;
    auto fail = [&](const std::string& error) {
        parsed.error = error;
        return parsed;
    };
    bool optionsdone = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        std::string attached;  // the value in the same argument, as in -j2
        if (!optionsdone && argument.size() > 2 && argument[0] == '-' && argument[1] != '-' &&
            std::string("snjt").find(argument[1]) != std::string::npos) {
            attached = argument.substr(2);
            argument.resize(2);
        }
        if (optionsdone || argument.size() < 2 || argument[0] != '-') {
            if (!options.output.empty())
                return fail(plat::formatted(_("one OUTPUT is named, and %s is another; -n numbers it"), argument.c_str()));
            if (argument.empty())
                return fail(_("the OUTPUT name is empty"));
            options.output = argument;
            continue;
        }
        if (argument == "--") {
            optionsdone = true;
            continue;
        }
        if (argument == "-h" || argument == "--help") {
            options.help = true;
            continue;
        }
        if (argument == "--symmetric") {
            options.look.symmetric = true;
            continue;
        }
        bool takesvalue = argument == "-s" || argument == "-n" || argument == "-t" || argument == "-j" || argument == "--level" ||
                          argument == "--seed" || argument == "--density";
        if (!takesvalue)
            return fail(plat::formatted(_("unknown option %s"), argument.c_str()));
        if (attached.empty() && i + 1 >= arguments.size())
            return fail(plat::formatted(_("%s needs a value"), argument.c_str()));
        const std::string value = attached.empty() ? arguments[++i] : attached;
        if (argument == "-s") {
            if (!readsize(value, options.look))
                return fail(plat::formatted(_("-s takes COLSxROWS, each 2 to 80, not \"%s\""), value.c_str()));
        } else if (argument == "--level") {
            auto level = levelnamed(value);
            if (!level)
                return fail(plat::formatted(_("--level is easy, medium or hard, not \"%s\""), value.c_str()));
            options.level = *level;
        } else if (argument == "--seed") {
            if (!readnumber(value, options.seed))
                return fail(plat::formatted(_("--seed takes a whole number from 0 to 18446744073709551615, not \"%s\""),
                                            value.c_str()));
            options.seeded = true;
        } else if (argument == "--density") {
            double density = 0;
            if (!readnumber(value, density) || !(density >= 0.1 && density <= 0.9))
                return fail(plat::formatted(_("--density takes a share from 0.1 to 0.9, not \"%s\""), value.c_str()));
            options.look.density = static_cast<int>(std::lround(density * 1000000));
            options.densitygiven = true;
        } else if (argument == "-t") {
            if (!readnumber(value, options.seconds) || !std::isfinite(options.seconds) || options.seconds <= 0)
                return fail(plat::formatted(_("-t takes a number of seconds above 0, not \"%s\""), value.c_str()));
        } else if (argument == "-n") {
            if (!readnumber(value, options.count) || options.count < 1 || options.count > 9999)
                return fail(plat::formatted(_("-n takes a number of puzzles from 1 to 9999, not \"%s\""), value.c_str()));
        } else {
            if (!readnumber(value, options.jobs) || options.jobs < 1 || options.jobs > 256)
                return fail(plat::formatted(_("-j takes a number of puzzles from 1 to 256, not \"%s\""), value.c_str()));
        }
    }
    if (!options.help && options.output.empty())
        return fail(_("no OUTPUT file named"));
    return parsed;
}

}  // namespace tovgen
