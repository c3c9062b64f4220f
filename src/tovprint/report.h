// What tovprint tells: its errors and notes on standard error, and the line
// on standard output that says where the pages went.
#pragma once

#include <cstddef>
#include <string>

namespace tovprint {

// "tovprint: MESSAGE" on standard error; returns 1, the status of a failed
// run. Names in messages come from the command line, the environment, files
// and lpstat: their control bytes are shown as escapes, never sent to the
// terminal.
int fail(const std::string& message);
void note(const std::string& message);

// The pages written to `output`.
void tell_pages_written(std::size_t pages, const std::string& output);
// The pages sent to `printer`.
void tell_pages_printed(std::size_t pages, const std::string& printer);
// No printer: the pages written to `path` here instead.
void tell_pages_saved(std::size_t pages, const std::string& path);
// The puzzles written to the web page `output`.
void tell_puzzles_written(std::size_t count, const std::string& output);

}  // namespace tovprint
