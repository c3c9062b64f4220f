// The one funnel out of every program's main: it reads the command line,
// answers --help and --version, runs the program's work, checks that
// standard output was written and closed, and turns every error into the
// one status the program ends with.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/help.h"
#include "cli/parser.h"
#include "cli/program.h"
#include "system/language.h"
#include "system/standard_output.h"

namespace cli {

// Runs `work` and ends the program's run: an exception it throws is told on
// standard error ("PROGRAM: WHAT") and is status 1; then standard output is
// flushed and closed, and a failure there is told ("PROGRAM: standard
// output: REASON") and is status 1 too. Returns the status to end with.
// While `work` runs, the same end is the program's end (plat::program_end),
// so that a program ending by _exit checks its standard output alike.
int run(const std::string& program, const std::function<int()>& work);

// A companion program: its name, its command line and its work. `Options`
// holds what the command line asked for, with `help` and `version` among it.
template <typename Options>
struct Program {
    const char* name;
    // The option table over the options, as the parser reads it and the help
    // shows it.
    std::function<std::vector<Option>(Options&)> table;
    Help help;
    // Reads the command line into the options: what is wrong with it, or
    // the empty text.
    std::function<std::string(const std::vector<std::string>&, Options&)> parse;
    // The program's work; returns its status.
    std::function<int(const Options&)> work;
};

// The whole of a companion program's main: the messages' language chosen,
// the command line read (a bad one told as a usage error, status 1), the
// help or the version shown when asked for, else the work, all through the
// funnel above.
template <typename Options>
int run(const Program<Options>& program, int argc, char** argv)
{
    plat::start_messages();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return run(program.name, [&] {
        Options options;
        if (std::string error = program.parse(arguments, options); !error.empty()) {
            tell_usage_error(program.name, error);
            return 1;
        }
        if (options.help) {
            Options shown;
            plat::write_stdout(help_text(program.table(shown), program.help));
            return 0;
        }
        if (options.version) {
            plat::write_stdout(version_line(program.name));
            return 0;
        }
        return program.work(options);
    });
}

}  // namespace cli
