// tovconv: carries a puzzle between tov's own files and the formats of the
// other nonogram programs.
#include "cli/run.h"
#include "tovconv/convert.h"
#include "tovconv/options.h"
#include "tovconv/report.h"

int main(int argc, char** argv)
{
    using namespace tovconv;
    return cli::run<Options>({"tovconv", optiontable, HELP, parseoptions,
                              [](const Options& options) { return tell(convert(options)); }},
                             argc, argv);
}
