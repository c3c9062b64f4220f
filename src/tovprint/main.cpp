// tovprint: prints puzzles of tov from their clues, or a screen of tov as it
// stands. tov runs it in its own place with no arguments and names the
// puzzle in TOV_PUZZLE and its screen in TOV_SCREEN.
#include "cli/run.h"
#include "tovprint/options.h"
#include "tovprint/print_run.h"

int main(int argc, char** argv)
{
    using namespace tovprint;
    return cli::run<Options>({"tovprint", optiontable, HELP, parse_options, print_run}, argc, argv);
}
