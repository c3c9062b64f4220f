// tovconv: carries a puzzle between tov's own files and the formats of the
// other nonogram programs.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/program.h"
#include "tovconv/convert.h"
#include "tovconv/options.h"
#include "system/language.h"
#include "system/terminal_text.h"

int main(int argc, char** argv)
{
    using namespace tovconv;
    plat::start_messages();
    ParsedOptions parsed = parseoptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        cli::tell_usage_error("tovconv", parsed.error);
        return 1;
    }
    if (cli::told_help_or_version("tovconv", parsed.options.help, parsed.options.version, USAGE))
        return 0;
    Conversion done = convert(parsed.options);
    // Names and texts from files in a message have their control bytes shown
    // as escapes, so that none acts on the terminal.
    for (const std::string& message : done.messages)
        std::fprintf(stderr, "tovconv: %s\n", plat::visible_utf8(message).c_str());
    if (!done.preview.empty() && (std::fputs(done.preview.c_str(), stdout) < 0 || std::fflush(stdout) != 0)) {
        std::perror(_("tovconv: standard output"));
        return 1;
    }
    return done.status;
}
