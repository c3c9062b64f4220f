// The command line of tovprint.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/help.h"
#include "cli/parser.h"

namespace tovprint {

struct Options {
    bool help = false;
    bool version = false;
    bool solution = false;             // --solution: the answers, gathered after the puzzles
    std::string screen;                // the screen PNG named on the command line, or empty
    std::vector<std::string> puzzles;  // the puzzle files named, in order
    std::string output;                // -o OUT, or empty
    std::optional<std::string> paper;  // --paper NAME
    bool landscape = false;            // --landscape: every page across
    int per_page = 0;                  // --per-page N: at most N puzzles a page; 0 for no cap
    bool strict = false;               // --strict: a puzzle not of exactly one picture is an error
};

// A name ending in .png is a screen; one that names a puzzle file by its
// letters, as tov tells the kinds (a picture, saved game or clue file), or
// ends in .non or .xml is a puzzle; any other name is a screen.
bool names_a_puzzle(std::string_view name);

// The option table over `options`, each row with its help line.
std::vector<cli::Option> optiontable(Options& options);

// Reads the command line into `options`: the message for an unknown option,
// a missing value, a second screen or a screen named with puzzles, or the
// empty text.
std::string parse_options(const std::vector<std::string>& args, Options& options);

// What --help says around the table.
extern const cli::Help HELP;

}  // namespace tovprint
