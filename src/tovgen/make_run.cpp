#include "tovgen/make_run.h"

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "cli/program.h"
#include "cli/progress.h"
#include "foreign/screen_fit.h"
#include "tovgen/batch.h"
#include "tovgen/output.h"
#include "tovgen/report.h"

namespace tovgen {

int makerun(const Options& options)
{
    if (auto problem = outputproblem(options.output, options.texts)) {
        complain(*problem);
        return 1;
    }
    std::uint64_t seed = options.seed;
    if (!options.seeded)
        seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());

    std::vector<Request> requests(options.count);
    std::vector<std::string> names(options.count);
    for (int k = 0; k < options.count; ++k) {
        requests[k].look = options.look;
        requests[k].densitygiven = options.densitygiven;
        requests[k].level = options.level;
        requests[k].seed = seed + static_cast<std::uint64_t>(k);
        requests[k].budget = options.seconds;
        names[k] = options.count == 1 || options.output == "-" ? options.output
                                                               : numberedname(options.output, k + 1, options.count);
    }
    // On a terminal: the puzzles made of how many, or for one what the
    // solver is doing with the picture it tries.
    std::atomic<std::size_t> finished{0};
    PhaseReport phase{Phase::linelogic};
    if (options.count == 1)
        requests.front().phase = &phase;
    cli::ProgressLine progress("tovgen", [&] {
        cli::Progress now;
        now.done = finished.load();
        now.total = requests.size();
        if (options.count == 1) {
            now.what = names.front() == "-" ? "" : names.front();
            now.limit = options.seconds;
            now.doing = phasetext(phase.load(std::memory_order_relaxed));
        }
        return now;
    });
    int status = 0;
    makeall(requests, cli::jobs_at_once("tovgen", options.jobs), [&](std::size_t k, const Made& made) {
        cli::ProgressLine::Hold hold(progress);
        ++finished;
        const std::string& name = names[k];
        if (!made.picture) {
            complain(notfound(name, requests[k], made));
            status = 1;
            return;
        }
        std::string preview;
        std::vector<std::string> warnings;
        std::string error = writepuzzle(*made.picture, name, options.texts, preview, warnings);
        for (const std::string& warning : warnings)
            complain(warning);
        if (!error.empty()) {
            complain(error);
            status = 1;
            return;
        }
        if (auto problem = screenproblem(nonogramof(*made.picture)))
            complain(name + ": " + *problem);
        tellwritten(name, preview,
                    reportline(name, tovsolveverdict(*made.picture, name), options.level, requests[k].seed));
    });
    progress.stop();
    return status;
}

}  // namespace tovgen
