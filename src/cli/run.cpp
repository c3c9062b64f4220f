#include "cli/run.h"

#include <cstdio>
#include <exception>
#include <new>

#include "system/terminal_text.h"

namespace cli {

namespace {

void tell(const std::string& program, const std::string& message)
{
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %s\n", program.c_str(), plat::visible_utf8(message).c_str());
}

// Standard output flushed and closed: `status`, or 1 once its failure is told.
int finish(const std::string& program, int status)
{
    const std::string failure = plat::close_stdout();
    if (failure.empty())
        return status;
    tell(program, plat::formatted(_("standard output: %s"), failure.c_str()));
    return 1;
}

}  // namespace

int run(const std::string& program, const std::function<int()>& work)
{
    plat::set_program_end([program](int status) { return finish(program, status); });
    int status = 1;
    try {
        status = work();
    } catch (const std::bad_alloc&) {
        tell(program, _("out of memory"));
    } catch (const std::exception& error) {
        tell(program, error.what());
    }
    return plat::program_end(status);
}

}  // namespace cli
