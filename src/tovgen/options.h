// The command line of tovgen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/help.h"
#include "cli/parser.h"
#include "tovgen/generate.h"
#include "tovgen/output.h"

namespace tovgen {

struct Options {
    std::string output;
    Look look;
    bool densitygiven = false;  // --density given; else the level's own
    Level level = Level::easy;
    bool seeded = false;  // --seed given; else a seed from the clock, told to the user
    std::uint64_t seed = 0;
    int count = 1;  // -n
    int jobs = 1;   // -j
    double seconds = 60;  // -t: for each puzzle
    Texts texts;          // --title, --author
    bool force = false;   // -f: existing files are replaced
    bool help = false;
    bool version = false;
};

// The option table over `options`, each row with its help line.
std::vector<cli::Option> optiontable(Options& options);
// Reads the command line into `options`: what is wrong with it, or the
// empty text.
std::string parseoptions(const std::vector<std::string>& arguments, Options& options);
// What --help says around the table.
extern const cli::Help HELP;

}  // namespace tovgen
