// The command line of tovprint.
#pragma once

#include <string>
#include <vector>

namespace tovprint {

struct Options {
    bool help = false;
    std::string screen;  // the screen PNG named on the command line, or empty
    std::string output;  // -o OUT, or empty
};

// Returns false with a message in `error` for an unknown option, a missing
// value or a second screen.
bool parse_options(const std::vector<std::string>& args, Options& options, std::string& error);

extern const char* const USAGE;

}  // namespace tovprint
