#include "tovsolve/options.h"

#include <algorithm>
#include <limits>

#include "cli/parser.h"
#include "cli/readers.h"
#include "foreign/formats.h"
#include "foreign/standard_streams.h"
#include "system/language.h"

namespace tovsolve {

const cli::Help HELP = {
    N_("Usage: tovsolve [-t SECONDS] [-v] [-o FILE [-f]] [-j N] [--index N] [--taai FILE]\n"
       "                FILE...\n"
       "Tells for each puzzle whether it has exactly one solution.\n"
       "  FILE         by its extension: a picture file (.dat), saved game (.gam), clue\n"
       "               file (.num), .non file, XML puzzle set (.xml) or image (.png .pbm)\n"),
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
        {"index", 0, "N", N_("of an XML puzzle set, the Nth puzzle alone (default every one)"),
         cli::count(options.index, 1)},
        {"from", 0, "KIND",
         N_("the kind of the puzzle on standard input (FILE -): dat, gam, num,\n"
            "non, xml, png or pbm (default: told by its content)"),
         foreign::kindreader(options.from)},
        {"to", 0, "KIND", N_("the kind -o - writes to standard output (default dat)"), foreign::kindreader(options.to)},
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
        {"force", 'f', "", N_("replace the file of -o or --fix when it exists"), cli::flag(options.force)},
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
    auto stdin_inputs = std::count_if(options.inputs.begin(), options.inputs.end(),
                                      [](const Input& input) { return !input.taai && input.name == foreign::STREAM_NAME; });
    if (stdin_inputs > 1)
        return _("- is standard input, which is read once; give it once");
    if (options.from != foreign::PuzzleFormat::none && stdin_inputs == 0)
        return _("--from tells the kind of standard input, and no puzzle is read from it (-)");
    if (options.to != foreign::PuzzleFormat::none && options.output != foreign::STREAM_NAME)
        return _("--to tells the kind -o - writes to standard output, and -o names no -");
    if (options.index && std::none_of(options.inputs.begin(), options.inputs.end(), [](const Input& input) {
            return !input.taai && foreign::formatof(input.name, false) == foreign::PuzzleFormat::xml;
        }))
        return _("--index chooses a puzzle of an XML puzzle set, and no puzzle file named is one");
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

}  // namespace tovsolve
