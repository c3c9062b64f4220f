#include "tovsolve/options.h"

#include <limits>

#include "cli/parser.h"
#include "cli/readers.h"
#include "system/language.h"

const cli::Help HELP = {
    N_("Usage: tovsolve [-t SECONDS] [-v] [-o FILE] [-j N] [--taai FILE] FILE...\n"
       "Tells for each puzzle whether it has exactly one solution.\n"
       "  FILE         a picture file, saved game or clue file (told apart by name as tov\n"
       "               does), a .non file or an XML puzzle (.xml, the first of a set)\n"),
    N_("Verdicts: unique, multiple, none (the clues contradict), undecided (time limit).\n"
       "Exit status: 1 on an error, else 3 when any puzzle has no solution, else 2 when\n"
       "any has several, else 4 when any is undecided, else 0.\n"),
    15,
};

std::vector<cli::Option> optiontable(Options& options)
{
    return {
        {"", 't', "SECONDS", N_("CPU time limit for each puzzle (default 10)"), cli::seconds(options.seconds)},
        {"", 'v', "", N_("draw the solution, or two different solutions"), cli::flag(options.verbose)},
        {"", 'o', "FILE", N_("write the solution of a unique puzzle as a picture file (one puzzle only)"),
         cli::one_file_name(options.output)},
        {"", 'j', "N", N_("solve N puzzles at a time (default 1)"), cli::count(options.jobs, 1, 256)},
        {"taai", 0, "FILE", N_("read the puzzles of a TAAI tournament question file"),
         [&](const std::string&, const std::string& value) {
             options.inputs.push_back({value, true});
             return std::string();
         }},
        {"sat-after", 0, "N",
         N_("guesses of the depth-first search before the SAT solver\n"
            "takes over alone (-1 never); by default the two take turns"),
         [&](const std::string& option, const std::string& value) {
             long long guesses = 0;
             std::string error = cli::read_count(option, value, guesses, -1, std::numeric_limits<long>::max(), true);
             if (error.empty())
                 options.guessesbeforesat = static_cast<long>(guesses);
             return error;
         }},
        {"together", 0, "",
         N_("run the search and the SAT solver of a puzzle at once, on two\n"
            "threads: sooner on an idle machine, for more CPU time"),
         cli::flag(options.together)},
        {"fix", 0, "OUT",
         N_("for one picture file: the nearest picture with one solution, the\n"
            "fewest cells changed, written to OUT (-t bounds the search)"),
         cli::one_file_name(options.fix)},
        {"help", 'h', "", N_("this text"), cli::flag(options.help)},
        {"version", 0, "", N_("the program's name and version"), cli::flag(options.version)},
    };
}

std::string parseoptions(const std::vector<std::string>& arguments, Options& options)
{
    std::string error = cli::parse(optiontable(options), arguments, [&](const std::string& name) {
        options.inputs.push_back({name, false});
        return std::string();
    });
    if (!error.empty() || options.help || options.version)
        return error;
    if (options.inputs.empty())
        return _("no puzzle file given");
    if (options.together && options.guessesbeforesat)
        return _("--together runs the two at once and --sat-after one after the other; give one");
    if (!options.fix.empty()) {
        if (options.together)
            return _("--fix solves its trials one at a time; --together is not for it");
        if (options.inputs.size() > 1 || options.inputs[0].taai)
            return _("--fix mends one picture file; give one");
        if (!options.output.empty())
            return _("--fix writes the mended picture itself; -o is not for it");
    }
    return {};
}
