// The command line of tovconv.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/help.h"
#include "cli/parser.h"
#include "foreign/foreign_side.h"

namespace tovconv {

struct Options {
    std::string input;
    std::string output;
    double seconds = 10;  // -t: time for solving a puzzle given by its clues
    bool first = false;   // --first: of several solutions, the first found
    int index = 0;        // --index: the puzzle of an XML set (0: not given, the first)
    int fitwidth = 0;     // --fit WxH: images larger than that are scaled down
    int fitheight = 0;
    int threshold = -1;   // --threshold: below it a pixel is filled (-1: not given, 128)
    int scale = 0;        // --scale: pixels a cell of an image written (0: not given, 8)
    int cell = 0;         // --cell: pixels a cell of an image read (0: not given, found)
    std::optional<std::string> title;   // --title: the puzzle's title written, in UTF-8
    std::optional<std::string> author;  // --author: its author written, in UTF-8
    bool force = false;   // -f: an existing OUTPUT is replaced
    foreign::PuzzleFormat from = foreign::PuzzleFormat::none;  // --from: the kind of INPUT - (none: told by its content)
    foreign::PuzzleFormat to = foreign::PuzzleFormat::none;    // --to: the kind of OUTPUT - (none: the preview)
    bool help = false;
    bool version = false;

    foreign::ForeignSettings foreign() const
    {
        return {.index = index,
                .fitwidth = fitwidth,
                .fitheight = fitheight,
                .threshold = threshold,
                .scale = scale,
                .cell = cell};
    }
};

// The option table over `options`, each row with its help line.
std::vector<cli::Option> optiontable(Options& options);
// Reads the command line into `options`: what is wrong with it, or the
// empty text.
std::string parseoptions(const std::vector<std::string>& arguments, Options& options);
// What --help says around the table.
extern const cli::Help HELP;

}  // namespace tovconv
