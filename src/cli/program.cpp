#include "cli/program.h"

#include <cstdio>

#include "system/cores.h"
#include "system/language.h"
#include "system/terminal_text.h"

namespace cli {

const char* version() { return TOV_VERSION; }

std::string version_line(const std::string& program) { return program + " (Tovarin) " + TOV_VERSION + "\n"; }

int jobs_at_once(const std::string& program, int asked)
{
    const int cores = plat::usable_cores();
    if (asked <= cores)
        return asked;
    std::fprintf(stderr, "%s: %s\n", program.c_str(),
                 plat::formatted(plat::translated_plural("-j %d: running %d at once, the core of this machine",
                                                         "-j %d: running %d at once, the cores of this machine",
                                                         static_cast<unsigned long>(cores)),
                                 asked, cores)
                     .c_str());
    return cores;
}

void tell_usage_error(const std::string& program, const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", program.c_str(), plat::visible_utf8(message).c_str());
    std::fprintf(stderr, _("Try '%s --help'.\n"), program.c_str());
}

}  // namespace cli
