// Running other programs, always directly, never through a shell; they are
// found by plat::find_program.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace tovprint {

struct Run {
    std::vector<std::string> args;      // args[0] is the program's own name
    std::vector<std::string> env_set;   // NAME=VALUE entries added to the environment
    bool capture_output = false;        // collect standard output, drop standard error
    // Killed when it runs longer; with captured output, also once it writes
    // more than `output_cap` bytes. A captured run gets a process group of
    // its own, killed whole, so that what it started ends with it; the
    // others stay in the terminal's, where they may ask for a password.
    std::chrono::milliseconds limit = std::chrono::seconds(60);
    std::size_t output_cap = 64 * 1024;
};

struct RunResult {
    bool started = false;
    int status = 0;      // the exit status; 128 + the signal when killed by one
    std::string output;  // standard output when captured
    std::string error;   // why it did not start
    bool timed_out = false;    // killed at the time limit
    bool talked_on = false;    // killed for output past the cap
};

// Runs the program at `path` and waits for its end or its limit.
RunResult run_program(const std::string& path, const Run& run);

}  // namespace tovprint
