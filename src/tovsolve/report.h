// What tovsolve prints for a puzzle, and the exit status of a run.
#pragma once

#include <string>
#include <vector>

#include "solver/solve.h"
#include "puzzles/verdict_text.h"
#include "system/expected.h"

namespace tovsolve {

// "tovsolve: " and a message for standard error, ended by a line end. Names
// and lines from files in it have their control bytes shown as escapes.
std::string complaint(const std::string& message);
// The solution as rows of '#' and '.'; for two solutions both, with the
// cells where they differ shown as 'X' (filled) and 'o' (empty).
std::string drawing(const puzzles::Verdict& verdict);
// What standard output gets for a puzzle: its verdict line, and with
// `verbose` the drawing.
std::string verdicttext(const std::string& name, const puzzles::Verdict& verdict, bool verbose);

// Tells a solution or picture written: its warnings, then its error, each
// as a complaint. True when there was no error.
bool toldwriting(const plat::Expected<void, std::string>& written, const std::vector<std::string>& warnings);

// Precedence when puzzles differ: an error, then none, then multiple, then
// undecided, then 0 for all unique.
struct RunStatus {
    bool error = false;
    bool none = false;
    bool multiple = false;
    bool undecided = false;

    void add(puzzles::Answer answer);
    int exitcode() const;
};

}  // namespace tovsolve
