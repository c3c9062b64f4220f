// Runs the tovsolve program built beside the tests.
#pragma once

#include <string>
#include <vector>

#include "support/program.h"

inline Ran run_tovsolve(const std::vector<std::string>& args)
{
    std::vector<std::string> command{TOVSOLVE_PROGRAM};
    command.insert(command.end(), args.begin(), args.end());
    return run(command);
}
