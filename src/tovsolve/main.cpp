// tovsolve: tells a puzzle maker whether each puzzle has exactly one
// solution.
#include <malloc.h>

#include "cli/run.h"
#include "tovsolve/mend_run.h"
#include "tovsolve/options.h"
#include "tovsolve/solve_run.h"

int main(int argc, char** argv)
{
    using namespace tovsolve;
    // glibc raises its threshold for giving a large block a mapping of its
    // own each time such a block is freed, so the SAT solver's big vectors
    // soon live in the heap, which keeps them once freed: on the largest
    // boards a third again the memory. A fixed threshold hands them back.
    // It lies above the line cache every puzzle makes, and the heap keeps
    // a few megabytes free at its top, so that a small puzzle reuses the
    // pages of the one before rather than faulting in fresh ones.
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
    return cli::run<Options>({"tovsolve", optiontable, HELP, parseoptions,
                              [](const Options& options) {
                                  return options.fix.empty() ? solverun(options) : mendrun(options);
                              }},
                             argc, argv);
}
