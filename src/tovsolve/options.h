// The command line of tovsolve.
#pragma once

#include <optional>
#include <string>
#include <vector>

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
    std::string fix;  // --fix: where the mended picture goes
    bool force = false;  // -f: an existing -o or --fix file is replaced
    std::vector<Input> inputs;
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line is good
};

ParsedOptions parseoptions(const std::vector<std::string>& arguments);
// The help text, the catalogue's message id: shown as _(USAGE).
extern const char* const USAGE;
