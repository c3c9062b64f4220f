// What the modes tell the user when a file cannot be read or written, and
// the limits on names and typed texts.
#pragma once

#include <cstddef>
#include <string_view>

#include "files/result.h"

// Ends the program with status 1 and the message that says why `name`
// could not be read, unless `result` is ok.
void mustload(const FileResult& result, std::string_view name);
// Saves the board under `path` with `title`, or ends the program with
// status 1 and the system's reason; the old file is then left whole.
void mustsave(std::string_view path, std::string_view title);
// Ends the program with status 1 when a name of `length` bytes is longer
// than the program keeps.
void mustfit(std::size_t length);

// Cuts a zero-ended Shift-JIS text so that it ends on a whole character: a
// lead byte whose trail byte did not fit the buffer goes.
void wholechars(char* text);
