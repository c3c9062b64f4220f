#include "tovsolve/options.h"

#include <limits>

#include "cli/parser.h"
#include "cli/readers.h"
#include "system/language.h"

const char* const USAGE = N_(
    "Usage: tovsolve [-t SECONDS] [-v] [-o FILE [-f]] [-j N] [--taai FILE] FILE...\n"
    "Tells for each puzzle whether it has exactly one solution.\n"
    "  FILE         by its extension: a picture file (.dat), saved game (.gam), clue\n"
    "               file (.num), .non file or XML puzzle (.xml, the first of a set)\n"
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
    "  -f, --force  replace the file of -o or --fix when it exists\n"
    "  -h, --help   this text\n"
    "  --version    the program's name and version\n"
    "Verdicts: unique, multiple, none (the clues contradict), undecided (time limit).\n"
    "Exit status: 1 on an error, else 3 when any puzzle has no solution, else 2 when\n"
    "any has several, else 4 when any is undecided, else 0.\n");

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
        {"", 'v', false, cli::flag(options.verbose)},
        {"", 't', true, cli::seconds(options.seconds)},
        {"", 'o', true, cli::one_file_name(options.output)},
        {"force", 'f', false, cli::flag(options.force)},
        {"", 'j', true, cli::count(options.jobs, 1, 256)},
        {"taai", 0, true,
         [&](const std::string&, const std::string& value) {
             options.inputs.push_back({value, true});
             return std::string();
         }},
        {"sat-after", 0, true,
         [&](const std::string& option, const std::string& value) {
             long long guesses = 0;
             std::string error = cli::read_count(option, value, guesses, -1, std::numeric_limits<long>::max(), true);
             if (error.empty())
                 options.guessesbeforesat = static_cast<long>(guesses);
             return error;
         }},
        {"fix", 0, true, cli::one_file_name(options.fix)},
    };
    std::string error = cli::parse(table, arguments, [&](const std::string& name) {
        options.inputs.push_back({name, false});
        return std::string();
    });
    if (!error.empty())
        return fail(error);
    if (options.help || options.version)
        return parsed;
    if (options.inputs.empty())
        return fail(_("no puzzle file given"));
    if (!options.fix.empty()) {
        if (options.inputs.size() > 1 || options.inputs[0].taai)
            return fail(_("--fix mends one picture file; give one"));
        if (!options.output.empty())
            return fail(_("--fix writes the mended picture itself; -o is not for it"));
    }
    return parsed;
}
