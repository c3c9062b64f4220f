// Start-up: the graphics screen, the banner, the mouse, the command line and
// the one mode it asks for.
#pragma once

#include <optional>

namespace flow {

// The whole program; argv in the host's encoding (UTF-8). Returns the exit
// status of a run that reaches its end.
int tovmain(int argc, char** argv);

void opengraph();
void checkmouse();
// Ends the program with the usage text when there are no arguments.
void showusage(int argc);
// Answers --help (the usage text) and --version as the first argument, on
// standard output and before any window or mouse; returns the status to end
// with, or nothing when the command line asks for neither.
std::optional<int> helporversion(int argc, char** argv);

}  // namespace flow
