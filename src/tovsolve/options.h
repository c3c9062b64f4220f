// The command line of tovsolve.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/help.h"
#include "cli/parser.h"
#include "foreign/formats.h"

namespace tovsolve {

struct Input {
    std::string name;
    bool taai = false;  // a TAAI question file of many puzzles
};

struct Options {
    double seconds = 10;
    bool verbose = false;
    std::string output;  // -o: where the solution goes as a picture file
    int jobs = 1;
    bool help = false;
    bool version = false;
    std::optional<long> guessesbeforesat;  // unset: the two engines take turns
    bool together = false;  // --together: the two engines at once, on two threads
    std::string fix;  // --fix: where the mended picture goes
    bool force = false;  // -f: an existing -o or --fix file is replaced
    int index = 0;       // --index: the puzzle of each XML set (0: every one)
    foreign::PuzzleFormat from = foreign::PuzzleFormat::none;  // --from: the kind of standard input (none: told by its content)
    foreign::PuzzleFormat to = foreign::PuzzleFormat::none;    // --to: the kind of -o - (none: a picture)
    std::vector<Input> inputs;
};

// The option table over `options`, each row with its help line.
std::vector<cli::Option> optiontable(Options& options);
// Reads the command line into `options`: what is wrong with it, or the
// empty text.
std::string parseoptions(const std::vector<std::string>& arguments, Options& options);
// What --help says around the table.
extern const cli::Help HELP;

}  // namespace tovsolve
