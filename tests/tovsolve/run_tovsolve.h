// Runs the tovsolve program built beside the tests.
#pragma once

#include <string>

struct Outcome {
    int status = -1;
    std::string out;  // standard output and standard error
};

// `arguments` as a shell would split them.
Outcome tovsolve(const std::string& arguments);
