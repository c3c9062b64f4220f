#include "tovgen/make_run.h"

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "cli/program.h"
#include "cli/progress.h"
#include "cli/replacing.h"
#include "tovgen/batch.h"
#include "tovgen/deliver.h"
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
    // Every name the batch may write is free, or -f lets it be replaced,
    // before any time goes into making.
    for (const std::string& name : names)
        if (std::string problem = cli::replace_problem(name, options.force); !problem.empty()) {
            complain(problem);
            return 1;
        }
    // On a terminal: the puzzles made of how many, or for one what the
    // solver is doing with the picture it tries.
    std::atomic<std::size_t> finished{0};
    solver::PhaseReport phase{solver::Phase::linelogic};
    if (options.count == 1)
        requests.front().phase = &phase;
    cli::ProgressLine progress("tovgen", [&] {
        cli::Progress now;
        now.done = finished.load();
        now.total = requests.size();
        if (options.count == 1) {
            now.what = names.front() == "-" ? "" : names.front();
            now.limit = options.seconds;
            now.doing = solver::phasetext(phase.load(std::memory_order_relaxed));
        }
        return now;
    });
    // Every puzzle is made before any is written, so that the ones that
    // could not be made are told first, and those made are numbered on
    // from 1 without a gap.
    std::vector<Made> made(requests.size());
    makeall(requests, cli::jobs_at_once("tovgen", options.jobs), [&](std::size_t k, const Made& one) {
        ++finished;
        made[k] = one;
    });
    progress.stop();
    return deliver(made, requests, names, options, complain, tellwritten);
}

}  // namespace tovgen
