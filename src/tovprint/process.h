// Running other programs, always directly, never through a shell; they are
// found by plat::find_program.
#pragma once

#include <string>
#include <vector>

namespace tovprint {

struct Run {
    std::vector<std::string> args;      // args[0] is the program's own name
    std::vector<std::string> env_set;   // NAME=VALUE entries added to the environment
    bool capture_output = false;        // collect standard output, drop standard error
};

struct RunResult {
    bool started = false;
    int status = 0;      // the exit status; 128 + the signal when killed by one
    std::string output;  // standard output when captured
    std::string error;   // why it did not start
};

// Runs the program at `path` and waits for its end.
RunResult run_program(const std::string& path, const Run& run);

}  // namespace tovprint
