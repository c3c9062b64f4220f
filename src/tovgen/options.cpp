#include "tovgen/options.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "cli/parser.h"
#include "cli/readers.h"
#include "system/language.h"

namespace tovgen {

const char* const USAGE = N_(
    "Usage: tovgen [-s COLSxROWS] [--level LEVEL] [--seed N] [--density D] [--symmetric]\n"
    "              [-n COUNT] [-j N] [-t SECONDS] [--title TEXT] [--author TEXT] [-f]\n"
    "              OUTPUT\n"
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
    "                 has the seed N + K - 1. Those not made are told before any is\n"
    "                 written, and the others numbered on without a gap\n"
    "  -j N           make N puzzles at a time (default 1)\n"
    "  -t SECONDS     time for finding each puzzle before giving up (default 60)\n"
    "  --title TEXT   the title of a .non or .xml written (default its own name)\n"
    "  --author TEXT  the author of a .non, .xml or tov's file written (default none)\n"
    "  -f, --force    replace files that exist\n"
    "  -h, --help     this text\n"
    "  --version      the program's name and version\n"
    "Exit status: 0 when every puzzle is written, else 1.\n");

ParsedOptions parseoptions(const std::vector<std::string>& arguments)
{
    ParsedOptions parsed;
    Options& options = parsed.options;
    auto fail = [&](const std::string& error) {
        parsed.error = error;
        return parsed;
    };
    const cli::Option table[] = {
        {"help", 'h', false, cli::flag(options.help)},
        {"version", 0, false, cli::flag(options.version)},
        {"", 's', true, cli::size(options.look.width, options.look.height, 2, 80)},
        {"level", 0, true,
         [&](const std::string& option, const std::string& value) {
             auto level = levelnamed(value);
             if (!level)
                 return plat::formatted(_("%s is easy, medium or hard, not \"%s\""), option.c_str(), value.c_str());
             options.level = *level;
             return std::string();
         }},
        {"seed", 0, true,
         [&, read = cli::seed(options.seed)](const std::string& option, const std::string& value) {
             std::string error = read(option, value);
             if (error.empty())
                 options.seeded = true;
             return error;
         }},
        {"density", 0, true,
         [&](const std::string& option, const std::string& value) {
             double density = 0;
             std::string error = cli::read_share(option, value, density, 0.1, 0.9);
             if (error.empty()) {
                 options.look.density = static_cast<int>(std::lround(density * 1000000));
                 options.densitygiven = true;
             }
             return error;
         }},
        {"symmetric", 0, false, cli::flag(options.look.symmetric)},
        {"", 'n', true, cli::count(options.count, 1, 9999)},
        {"force", 'f', false, cli::flag(options.force)},
        {"", 'j', true, cli::count(options.jobs, 1, 256)},
        {"", 't', true, cli::seconds(options.seconds)},
        {"title", 0, true, cli::text(options.texts.title)},
        {"author", 0, true, cli::text(options.texts.author)},
    };
    std::string error = cli::parse(table, arguments, [&](const std::string& name) {
        if (!options.output.empty())
            return plat::formatted(_("one OUTPUT is named, and %s is another; -n numbers it"), name.c_str());
        if (name.empty())
            return std::string(_("the OUTPUT name is empty"));
        options.output = name;
        return std::string();
    });
    if (!error.empty())
        return fail(error);
    if (!options.help && !options.version && options.output.empty())
        return fail(_("no OUTPUT file named"));
    // Puzzle K has the seed N + K - 1: the last of them must still be a seed,
    // not a count that wrapped round to 0.
    const std::uint64_t lastseed =
        std::numeric_limits<std::uint64_t>::max() - static_cast<std::uint64_t>(options.count - 1);
    if (options.seeded && options.seed > lastseed)
        return fail(plat::formatted(_("with -n %d, --seed takes a whole number from 0 to %s, not \"%s\""),
                                    options.count, std::to_string(lastseed).c_str(),
                                    std::to_string(options.seed).c_str()));
    return parsed;
}

}  // namespace tovgen
