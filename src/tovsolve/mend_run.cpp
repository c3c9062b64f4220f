#include "tovsolve/mend_run.h"

#include <iostream>

#include "cli/progress.h"
#include "cli/replacing.h"
#include "solver/fix.h"
#include "puzzles/inputs.h"
#include "puzzles/solution_file.h"
#include "system/file_identity.h"
#include "system/language.h"
#include "system/standard_output.h"
#include "tovsolve/report.h"

namespace tovsolve {

namespace {

std::string changetext(const solver::CellChange& change)
{
    return plat::formatted(change.filled ? _("  column %d, row %d: filled\n") : _("  column %d, row %d: empty\n"),
                           change.col + 1, change.row + 1);
}

// Writes the picture, telling of what went wrong: status 1, else 0.
int writepicture(const puzzles::Puzzle& puzzle, const foreign::Picture& picture, const std::string& path)
{
    std::vector<std::string> warnings;
    plat::Expected<void, std::string> written = puzzles::write_solution(puzzle, picture, path, warnings);
    return toldwriting(written, warnings) ? 0 : 1;
}

}  // namespace

int mendrun(const Options& options)
{
    const std::string& name = options.inputs.front().name;
    puzzles::LoadedPuzzles loaded = puzzles::load_puzzle(name, puzzles::SOLVABLE_LIMITS, options.index, options.from);
    if (!loaded) {
        std::cerr << complaint(loaded.error());
        return 1;
    }
    const puzzles::Puzzle& puzzle = loaded->front();
    if (!puzzle.drawn) {
        std::cerr << complaint(plat::formatted(_("%s holds clues, not a picture; --fix mends a picture file"), name.c_str()));
        return 1;
    }
    if (plat::same_host_file(options.fix, name)) {
        std::cerr << complaint(plat::formatted(_("--fix %s is the picture's own file"), options.fix.c_str()));
        return 1;
    }
    plat::Expected<void, std::string> holds = puzzles::solution_problem("--fix", options.fix);
    std::string problem = holds ? cli::replace_problem(options.fix, options.force) : holds.error();
    if (!problem.empty()) {
        std::cerr << complaint(problem);
        return 1;
    }
    for (const std::string& warning : puzzle.warnings)
        std::cerr << complaint(puzzle.name + ": " + warning);
    // The mending judges whole lines, which play mode would show cut short.
    if (puzzles::overlong_warning(*puzzle.drawn)) {
        std::cerr << complaint(plat::formatted(_("%s not written: --fix mends a picture whose lines hold at most 20 runs"),
                                               options.fix.c_str()));
        return 1;
    }

    cli::Progress mend;
    mend.what = plat::formatted(_("mending %s"), puzzle.name.c_str());
    mend.limit = options.seconds;
    cli::ProgressLine progress("tovsolve", [&] { return mend; });
    solver::Mending mending = solver::mendpicture(*puzzle.drawn, options.seconds);
    progress.stop();
    std::string shown = puzzle.name + ": " + puzzles::answer_name(mending.before);
    if (mending.before == puzzles::Answer::unique) {
        // The copy is written as any picture is, so that its title names the
        // copy and a game saved from it finds it; it is told once it is.
        if (int status = writepicture(puzzle, *puzzle.drawn, options.fix))
            return status;
        plat::write_stdout(shown + plat::formatted(_("; copied unchanged to %s"), options.fix.c_str()) + "\n");
        return 0;
    }
    if (!mending.mended) {
        plat::write_stdout(shown +
                           plat::formatted(_("; no picture with one solution found within %g s"), options.seconds) + "\n");
        std::cerr << complaint(plat::formatted(_("%s not written"), options.fix.c_str()));
        RunStatus status;
        status.add(mending.before);
        return status.exitcode();
    }
    std::size_t count = mending.changes.size();
    std::string text =
        shown +
        plat::formatted(mending.fewest ? plat::translated_plural("; unique with %zu cell changed, the fewest\n",
                                                                 "; unique with %zu cells changed, the fewest\n", count)
                                       : plat::translated_plural("; unique with %zu cell changed, the fewest found (not "
                                                                 "proved the fewest within the time)\n",
                                                                 "; unique with %zu cells changed, the fewest found (not "
                                                                 "proved the fewest within the time)\n",
                                                                 count),
                        count);
    for (const solver::CellChange& change : mending.changes)
        text += changetext(change);
    if (int status = writepicture(puzzle, *mending.mended, options.fix))
        return status;
    plat::write_stdout(text);
    return 0;
}

}  // namespace tovsolve
