// tovsolve: tells a puzzle maker whether each puzzle has exactly one
// solution.
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/program.h"
#include "cli/progress.h"
#include "cli/replacing.h"
#include "solver/inputs.h"
#include "tovsolve/feed.h"
#include "tovsolve/mend_run.h"
#include "tovsolve/options.h"
#include "solver/solution_file.h"
#include "solver/parallel.h"
#include "system/file_identity.h"
#include "system/language.h"
#include "tovsolve/report.h"

namespace {

bool sameasinput(const std::string& output, const std::vector<Input>& inputs)
{
    for (const Input& input : inputs)
        if (plat::same_host_file(output, input.name))
            return true;
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    // glibc raises its threshold for giving a large block a mapping of its
    // own each time such a block is freed, so the SAT solver's big vectors
    // soon live in the heap, which keeps them once freed: on the largest
    // boards a third again the memory. A fixed threshold hands them back.
    // It lies above the line cache every puzzle makes, and the heap keeps
    // a few megabytes free at its top, so that a small puzzle reuses the
    // pages of the one before rather than faulting in fresh ones.
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
    plat::start_messages();
    ParsedOptions parsed = parseoptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        cli::tell_usage_error("tovsolve", parsed.error);
        return 1;
    }
    const Options& options = parsed.options;
    if (cli::told_help_or_version("tovsolve", options.help, options.version, USAGE))
        return 0;
    if (!options.fix.empty())
        return mendrun(options);

    RunStatus status;
    PuzzleFeed feed(options.inputs, [](const std::string& message) { std::cerr << complaint(message); });
    status.error = feed.failed();
    const std::size_t count = feed.count();
    if (!options.output.empty()) {
        std::string problem;
        if (count + (status.error ? 1 : 0) > 1 || options.inputs.size() > 1)
            problem = _("-o writes one puzzle's solution; give one puzzle");
        else if (sameasinput(options.output, options.inputs))
            problem = plat::formatted(_("-o %s is the puzzle's own file"), options.output.c_str());
        else
            problem = solutionproblem("-o", options.output);
        if (problem.empty())
            problem = cli::replace_problem(options.output, options.force);
        if (!problem.empty()) {
            std::cerr << complaint(problem);
            return 1;
        }
    }

    const int jobs = cli::jobs_at_once("tovsolve", options.jobs);
    const int working = static_cast<int>(std::min<std::size_t>(jobs, count));
    SolveSettings settings = programsettings(working);
    settings.seconds = options.seconds;
    settings.guessesbeforesat = options.guessesbeforesat;
    // On a terminal: the puzzles told of how many, or for one puzzle what
    // the solver is doing.
    std::atomic<std::size_t> told{0};
    PhaseReport phase{Phase::linelogic};
    if (count == 1)
        settings.phase = &phase;
    cli::ProgressLine progress("tovsolve", [&] {
        cli::Progress now;
        now.done = told.load();
        now.total = count;
        if (count == 1) {
            now.what = feed.firstname();
            now.doing = phasetext(phase.load(std::memory_order_relaxed));
        }
        return now;
    });
    // A TAAI file that changed since it was read through is told where it
    // is met, between the verdicts.
    auto next = [&] {
        return feed.next([&](const std::string& message) {
            cli::ProgressLine::Hold hold(progress);
            std::cerr << complaint(message);
            status.error = true;
        });
    };
    solveall(next, settings, working, [&](const Puzzle& puzzle, const Verdict& verdict) {
        cli::ProgressLine::Hold hold(progress);
        ++told;
        std::string text = verdictline(puzzle.name, verdict) + "\n";
        if (options.verbose)
            text += drawing(verdict);
        std::fputs(text.c_str(), stdout);
        std::fflush(stdout);
        status.add(verdict.answer);
        if (options.output.empty())
            return;
        if (verdict.answer != Answer::unique) {
            std::cerr << complaint(
                plat::formatted(_("%s not written: the puzzle has no single solution"), options.output.c_str()));
            return;
        }
        std::vector<std::string> warnings;
        std::string error = writesolution(puzzle, verdict.solutions.front(), options.output, warnings);
        for (const std::string& warning : warnings)
            std::cerr << complaint(warning);
        if (!error.empty()) {
            std::cerr << complaint(error);
            status.error = true;
        }
    });
    progress.stop();
    return status.exitcode();
}
