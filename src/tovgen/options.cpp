#include "tovgen/options.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "cli/parser.h"
#include "cli/readers.h"
#include "system/language.h"

namespace tovgen {

const cli::Help HELP = {
    N_("Usage: tovgen [-s COLSxROWS] [--level LEVEL] [--seed N] [--density D] [--symmetric]\n"
       "              [-n COUNT] [-j N] [-t SECONDS] [--title TEXT] [--author TEXT] [-f]\n"
       "              OUTPUT\n"
       "Makes a random puzzle with exactly one solution, proved by the solver, and writes\n"
       "it in the format OUTPUT's name says (.dat .num .non .xml .png .pbm, or - for a\n"
       "preview).\n"),
    N_("Exit status: 0 when every puzzle is written, else 1.\n"),
    17,
};

std::vector<cli::Option> optiontable(Options& options)
{
    return {
        {"", 's', "COLSxROWS", N_("the board's size, 2 to 80 a side (default 20x15)"),
         cli::size(options.look.width, options.look.height, 2, 80)},
        {"level", 0, "LEVEL",
         N_("easy (line logic alone), medium (probing, no search) or hard\n"
            "(search), as tovsolve reports it (default easy)"),
         [&](const std::string& option, const std::string& value) {
             auto level = levelnamed(value);
             if (!level)
                 return plat::formatted(_("%s is easy, medium or hard, not \"%s\""), option.c_str(), value.c_str());
             options.level = *level;
             return std::string();
         }},
        {"seed", 0, "N",
         N_("the same seed, size and level make the same puzzle (default: from\n"
            "the clock, and told)"),
         [&, read = cli::seed(options.seed)](const std::string& option, const std::string& value) {
             std::string error = read(option, value);
             if (error.empty())
                 options.seeded = true;
             return error;
         }},
        {"density", 0, "D",
         N_("the share of cells filled before smoothing, 0.1 to 0.9 (default\n"
            "0.55 for easy, 0.52 for medium, 0.45 for hard, up to 0.5 on\n"
            "boards larger than 80x50)"),
         [&](const std::string& option, const std::string& value) {
             double density = 0;
             std::string error = cli::read_share(option, value, density, 0.1, 0.9);
             if (error.empty()) {
                 options.look.density = static_cast<int>(std::lround(density * 1000000));
                 options.densitygiven = true;
             }
             return error;
         }},
        {"symmetric", 0, "", N_("the picture is mirrored left to right"), cli::flag(options.look.symmetric)},
        {"", 'n', "COUNT",
         N_("COUNT puzzles, OUTPUT's name numbered (p-001.dat, ...); puzzle K\n"
            "has the seed N + K - 1. Those not made are told before any is\n"
            "written, and the others numbered on without a gap"),
         cli::count(options.count, 1, 9999)},
        {"", 'j', "N", N_("make N puzzles at a time (default 1)"), cli::count(options.jobs, 1, 256)},
        {"", 't', "SECONDS", N_("time for finding each puzzle before giving up (default 60)"),
         cli::seconds(options.seconds)},
        {"title", 0, "TEXT", N_("the title of a .non or .xml written (default its own name)"),
         cli::text(options.texts.title)},
        {"author", 0, "TEXT", N_("the author of a .non, .xml or tov's file written (default none)"),
         cli::text(options.texts.author)},
        {"force", 'f', "", N_("replace files that exist"), cli::flag(options.force)},
        {"help", 'h', "", N_("this text"), cli::flag(options.help)},
        {"version", 0, "", N_("the program's name and version"), cli::flag(options.version)},
    };
}

std::string parseoptions(const std::vector<std::string>& arguments, Options& options)
{
    std::string error = cli::parse(optiontable(options), arguments, [&](const std::string& name) {
        if (!options.output.empty())
            return plat::formatted(_("one OUTPUT is named, and %s is another; -n numbers it"), name.c_str());
        if (name.empty())
            return std::string(_("the OUTPUT name is empty"));
        options.output = name;
        return std::string();
    });
    if (!error.empty())
        return error;
    if (!options.help && !options.version && options.output.empty())
        return _("no OUTPUT file named");
    // Puzzle K has the seed N + K - 1: the last of them must still be a seed,
    // not a count that wrapped round to 0.
    const std::uint64_t lastseed =
        std::numeric_limits<std::uint64_t>::max() - static_cast<std::uint64_t>(options.count - 1);
    if (options.seeded && options.seed > lastseed)
        return plat::formatted(_("with -n %d, --seed takes a whole number from 0 to %s, not \"%s\""), options.count,
                               std::to_string(lastseed).c_str(), std::to_string(options.seed).c_str());
    return {};
}

}  // namespace tovgen
