// What tovgen tells: its messages on standard error, and for each puzzle
// written the line that says how tovsolve decides it.
#pragma once

#include <cstdint>
#include <string>

#include "solver/solve.h"
#include "tovgen/generate.h"

namespace tovgen {

// "tovgen: MESSAGE" on standard error; control bytes in it shown as escapes.
void complain(const std::string& message);

// Why no puzzle of the request was made for `name`: the pictures it may
// draw ran out, or its time.
std::string notfound(const std::string& name, const Request& request, const Made& made);

// The line for a puzzle written: tovsolve's verdict line, the level and the
// seed. Scripts read it, as tovsolve's: its words are the same in every
// language.
std::string reportline(const std::string& name, const puzzles::Verdict& verdict, Level level, std::uint64_t seed);

// A puzzle written: its preview (for "-") and its line on standard output;
// beside a preview, which is standard output's, the line goes to standard
// error.
void tellwritten(const std::string& name, const std::string& preview, const std::string& line);

}  // namespace tovgen
