// The command line of tovprint.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/help.h"
#include "cli/parser.h"
#include "foreign/formats.h"

namespace tovprint {

struct Options {
    bool help = false;
    bool version = false;
    bool solution = false;             // --solution: the answers, gathered after the puzzles
    std::string screen;                // the screen PNG named on the command line, or empty
    std::vector<std::string> puzzles;  // the puzzle files named, in order
    std::string output;                // -o OUT, or empty
    bool force = false;                // -f: -o may replace a file that stands
    int index = 0;                     // --index: the puzzle of each XML set (0: every one)
    foreign::PuzzleFormat from = foreign::PuzzleFormat::none;  // --from: the kind of the puzzle "-" (none: told by its content)
    std::optional<std::string> paper;  // --paper NAME
    bool landscape = false;            // --landscape: every page across
    int per_page = 0;                  // --per-page N: at most N puzzles a page; 0 for no cap
    bool strict = false;               // --strict: a puzzle not of exactly one picture is an error
};

// "-" (standard input) and a name whose extension tells a puzzle file (.dat
// .gam .num .non .xml .pbm) are puzzles; so is a .png that records the cell size of a picture drawn in
// blocks, as the images tovconv and tovgen write do and tov's screens do
// not. Any other name is a screen.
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
