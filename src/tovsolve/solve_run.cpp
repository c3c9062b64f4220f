/*
 * Solves the puzzles of one run and turns what happened into an exit status. PuzzleFeed reads the
 * inputs, and solver::solveall draws puzzles from it through next and hands each verdict to a
 * callback that prints it, adds it to RunStatus and, with -o, writes the solution. The same
 * RunStatus also gathers read and write errors, so a failure on one puzzle still lets the others
 * be told. Whatever prints during solving first takes a Hold on the progress line.
 */
#include "tovsolve/solve_run.h"

#include <algorithm>
#include <atomic>
#include <iostream>
#include <string>
#include <vector>

#include "cli/program.h"
#include "cli/progress.h"
#include "cli/replacing.h"
#include "puzzles/inputs.h"
#include "solver/parallel.h"
#include "puzzles/solution_file.h"
#include "foreign/standard_streams.h"
#include "system/file_identity.h"
#include "system/language.h"
#include "system/standard_output.h"
#include "tovsolve/feed.h"
#include "tovsolve/report.h"

namespace tovsolve {

namespace {

bool sameasinput(const std::string& output, const std::vector<Input>& inputs)
{
    for (const Input& input : inputs)
        if (plat::same_host_file(output, input.name))
            return true;
    return false;
}

// Why -o cannot be written for this run, or the empty text.
std::string outputproblem(const Options& options, std::size_t count, bool failed)
{
    // A failed input counts as a puzzle here: one puzzle read and one failure make 2 and are
    // refused. One XML set of three is refused by its count, and two named inputs by their number.
    if (count + (failed ? 1 : 0) > 1 || options.inputs.size() > 1)
        return _("-o writes one puzzle's solution; give one puzzle");
    if (sameasinput(options.output, options.inputs))
        return plat::formatted(_("-o %s is the puzzle's own file"), options.output.c_str());
    if (plat::Expected<void, std::string> holds = puzzles::solution_problem("-o", options.output, options.to); !holds)
        return holds.error();
    // Only this check is given options.force, so -f cannot lift the refusals above.
    return cli::replace_problem(options.output, options.force);
}

}  // namespace

int solverun(const Options& options)
{
    RunStatus status;
    PuzzleFeed feed(
        options.inputs, [](const std::string& message) { std::cerr << complaint(message); }, options.index,
        options.from);
    status.error = feed.failed();
    const std::size_t count = feed.count();
    if (!options.output.empty()) {
        // This needs the feed's count, yet comes before solving, so a refused -o costs no solving
        // time.
        if (std::string problem = outputproblem(options, count, status.error); !problem.empty()) {
            std::cerr << complaint(problem);
            return 1;
        }
    }

    const int jobs = cli::jobs_at_once("tovsolve", options.jobs);
    // No more workers than puzzles: 8 jobs for 3 puzzles give 3.
    const int working = static_cast<int>(std::min<std::size_t>(jobs, count));
    solver::SolveSettings settings;
    settings.seconds = options.seconds;
    settings.together = options.together;
    settings.guessesbeforesat = options.guessesbeforesat;
    // On a terminal: the puzzles told of how many, or for one puzzle what
    // the solver is doing.
    std::atomic<std::size_t> told{0};
    solver::PhaseReport phase{solver::Phase::linelogic};
    // One PhaseReport can follow only one solve, so with several puzzles it stays unset.
    if (count == 1)
        settings.phase = &phase;
    cli::ProgressLine progress("tovsolve", [&] {
        cli::Progress now;
        now.done = told.load();
        now.total = count;
        if (count == 1) {
            now.what = feed.firstname();
            // Relaxed order is enough, as the value is only shown.
            now.doing = solver::phasetext(phase.load(std::memory_order_relaxed));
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
    solver::solveall(next, settings, working, [&](const puzzles::Puzzle& puzzle, const puzzles::Verdict& verdict) {
        cli::ProgressLine::Hold hold(progress);
        ++told;
        // The solution goes to standard output with -o -, so the verdict
        // goes beside the messages instead.
        if (options.output == foreign::STREAM_NAME)
            std::cerr << verdicttext(puzzle.name, verdict, options.verbose);
        else
            plat::write_stdout(verdicttext(puzzle.name, verdict, options.verbose));
        status.add(verdict.answer);
        if (options.output.empty())
            return;
        // A puzzle without a single solution is no error here: status.error stays as it was and
        // the exit status follows the answer added above.
        if (verdict.answer != puzzles::Answer::unique) {
            std::cerr << complaint(
                plat::formatted(_("%s not written: the puzzle has no single solution"), options.output.c_str()));
            return;
        }
        std::vector<std::string> warnings;
        plat::Expected<void, std::string> written =
            puzzles::write_solution(puzzle, verdict.solutions.front(), options.output, warnings, options.to);
        if (!toldwriting(written, warnings))
            status.error = true;
    });
    progress.stop();
    return status.exitcode();
}

}  // namespace tovsolve
