#include <unistd.h>

#include <cstdio>

#include "platform/dos.h"
#include "platform/dumps.h"
#include "platform/host.h"
#include "system/standard_output.h"

namespace dos {

namespace {

// Status with which the program ends at the break, as the host's shells do.
constexpr int BREAK_STATUS = 130;

}  // namespace

void terminate(int status)
{
    // A second end while the first runs (the host ending on a break, say)
    // must not dump or call the host again.
    static bool ending = false;
    if (!ending) {
        ending = true;
        std::fflush(stdout);
        plat::host().at_exit(status);
        plat::dump_for_environment();
        // The program's own end last: it checks standard output, and a
        // failure there is the status.
        status = plat::program_end(status);
    }
    std::fflush(nullptr);
    _exit(status);
}

void breakout() { terminate(BREAK_STATUS); }

}  // namespace dos
