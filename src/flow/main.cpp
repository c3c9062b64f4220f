#include <optional>

#include "cli/run.h"
#include "flow/start.h"
#include "screen/console.h"
#include "system/language.h"

// Returning from the program goes through the console's program end too, so
// that the host ends and the screens are dumped on every road; that end
// checks standard output through the same funnel. --help and --version are
// answered before there is a machine, and end here.
int main(int argc, char** argv)
{
    // tov's own texts are Japanese.
    plat::start_messages({}, "ja");
    return cli::run("tov", [&] {
        if (std::optional<int> status = flow::helporversion(argc, argv))
            return *status;
        screen::conexit(flow::tovmain(argc, argv));
    });
}
