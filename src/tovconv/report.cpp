#include "tovconv/report.h"

#include <cstdio>

#include "system/standard_output.h"
#include "system/terminal_text.h"

namespace tovconv {

int tell(const Conversion& done)
{
    // Names and texts from files in a message have their control bytes shown
    // as escapes, so that none acts on the terminal.
    for (const std::string& message : done.messages)
        std::fprintf(stderr, "tovconv: %s\n", plat::visible_utf8(message).c_str());
    // A preview that cannot be written is told at the program's end.
    if (!done.preview.empty())
        plat::write_stdout(done.preview);
    return done.status;
}

}  // namespace tovconv
