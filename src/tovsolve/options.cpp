#include "tovsolve/options.h"

#include <charconv>
#include <cmath>

#include "system/language.h"

const char* const USAGE = N_(
    "usage: tovsolve [-t SECONDS] [-v] [-o FILE] [-j N] [--taai FILE] FILE...\n"
    "Tells for each puzzle whether it has exactly one solution.\n"
    "  FILE         a picture file, saved game or clue file (told apart by name as tov\n"
    "               does), or a .non file\n"
    "  -t SECONDS   time limit for each puzzle (default 10)\n"
    "  -v           draw the solution, or two different solutions\n"
    "  -o FILE      write the solution of a unique puzzle as a picture file (one puzzle only)\n"
    "  -j N         solve N puzzles at a time (default 1)\n"
    "  --taai FILE  read the puzzles of a TAAI tournament question file\n"
    "  --sat-after N  guesses of the depth-first search before the SAT solver\n"
    "               takes over alone (-1 never); by default the two take turns,\n"
    "               or run at once when -j leaves a core free\n"
    "  --fix OUT    for one picture file: the nearest picture with one solution, the\n"
    "               fewest cells changed, written to OUT (-t bounds the search)\n"
    "  -h           this text\n"
    "Verdicts: unique, multiple, none (the clues contradict), undecided (time limit).\n"
    "Exit status: 1 on an error, else 3 when any puzzle has no solution, else 2 when\n"
    "any has several, else 4 when any is undecided, else 0.\n");

namespace {

bool readnumber(const std::string& text, double& value)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool readcount(const std::string& text, long& value)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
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
            std::string("tjo").find(argument[1]) != std::string::npos) {
            attached = argument.substr(2);
            argument.resize(2);
        }
        if (optionsdone || argument.size() < 2 || argument[0] != '-') {
            options.inputs.push_back({argument, false});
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
        if (argument == "-v") {
            options.verbose = true;
            continue;
        }
        bool takesvalue = argument == "-t" || argument == "-o" || argument == "-j" || argument == "--taai" ||
                          argument == "--sat-after" || argument == "--fix";
        if (!takesvalue)
            return fail(plat::formatted(_("unknown option %s"), argument.c_str()));
        if (attached.empty() && i + 1 >= arguments.size())
            return fail(plat::formatted(_("%s needs a value"), argument.c_str()));
        const std::string value = attached.empty() ? arguments[++i] : attached;
        if (argument == "-t") {
            if (!readnumber(value, options.seconds) || !std::isfinite(options.seconds) || options.seconds <= 0)
                return fail(plat::formatted(_("-t takes a number of seconds above 0, not \"%s\""), value.c_str()));
        } else if (argument == "-o") {
            if (!options.output.empty())
                return fail(_("-o is given twice"));
            if (value.empty())
                return fail(_("-o needs a file name"));
            options.output = value;
        } else if (argument == "-j") {
            long jobs = 0;
            if (!readcount(value, jobs) || jobs < 1 || jobs > 256)
                return fail(
                    plat::formatted(_("-j takes a number of puzzles from 1 to 256, not \"%s\""), value.c_str()));
            options.jobs = static_cast<int>(jobs);
        } else if (argument == "--fix") {
            if (!options.fix.empty())
                return fail(_("--fix is given twice"));
            if (value.empty())
                return fail(_("--fix needs a file name"));
            options.fix = value;
        } else if (argument == "--taai") {
            options.inputs.push_back({value, true});
        } else {
            long guesses = 0;
            if (!readcount(value, guesses) || guesses < -1)
                return fail(
                    plat::formatted(_("--sat-after takes a number of guesses, or -1, not \"%s\""), value.c_str()));
            options.guessesbeforesat = guesses;
        }
    }
    if (!options.help && options.inputs.empty())
        return fail(_("no puzzle file given"));
    if (!options.help && !options.fix.empty()) {
        if (options.inputs.size() > 1 || options.inputs[0].taai)
            return fail(_("--fix mends one picture file; give one"));
        if (!options.output.empty())
            return fail(_("--fix writes the mended picture itself; -o is not for it"));
    }
    return parsed;
}
