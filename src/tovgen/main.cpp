// tovgen: makes random puzzles with exactly one solution, of a chosen
// difficulty.
#include "cli/run.h"
#include "tovgen/make_run.h"
#include "tovgen/options.h"

int main(int argc, char** argv)
{
    using namespace tovgen;
    return cli::run<Options>({"tovgen", optiontable, HELP, parseoptions, makerun}, argc, argv);
}
