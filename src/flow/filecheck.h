// What the modes tell the user when a file cannot be read or a name cannot
// be used, and the limits on names and typed texts.
#pragma once

#include <cstddef>
#include <string_view>

#include "files/result.h"

namespace flow {

// Ends the program with status 1 and the message that says why `name`
// could not be read, unless `result` is ok.
void mustload(const files::FileResult& result, std::string_view name);
// Ends the program with status 1 when a file saved under `name` could carry
// no title that reads back.
void musttitle(std::string_view name);
// Ends the program with status 1 when a name of `length` bytes is longer
// than the program keeps.
void mustfit(std::size_t length);

// Cuts a zero-ended Shift-JIS text so that it ends on a whole character: a
// lead byte whose trail byte did not fit the buffer goes.
void wholechars(char* text);

}  // namespace flow
