// The lines every program says about its command line: its version, and a
// usage error with where to find the help.
#pragma once

#include <string>

namespace cli {

// The project's version, "2.30".
const char* version();
// "PROGRAM (Tovarin) VERSION" and its line end, for --version.
std::string version_line(const std::string& program);

// A bad command line on standard error: "PROGRAM: MESSAGE", then "Try
// 'PROGRAM --help'.". The message's control bytes are shown as escapes, as
// it may quote an argument.
void tell_usage_error(const std::string& program, const std::string& message);

// The pieces of work run at once for -j `asked`: no more than the cores this
// process may use, as more only share them and each piece's time limit then
// passes with little done. Asked for more, it says so on standard error in
// one line.
int jobs_at_once(const std::string& program, int asked);

}  // namespace cli
