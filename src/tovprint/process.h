// Finding and running other programs, always directly, never through a shell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovprint {

// The program `name` as execvp finds it: a name holding a '/' as it stands,
// otherwise the first executable file of that name along PATH (the system's
// default path when PATH is unset). Empty when there is none.
std::string find_program(std::string_view name);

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
