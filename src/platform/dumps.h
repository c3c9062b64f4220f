// Dumps of what the machine shows: the graphics plane as PNG, the text
// screen as UTF-8 text.
#pragma once

#include <string>

namespace plat {

// Writes the dumps that TOV_SCREEN and TOV_TEXT ask for; a failure is told on
// standard error and does not stop the program's end.
void dump_for_environment();

// One dump of each kind, reported on standard error when it fails, and
// warned of there when its folder could not be synced. 0 when written, or
// the system's errno.
int dump_screen_to(const std::string& path);
int dump_text_to(const std::string& path);

}  // namespace plat
