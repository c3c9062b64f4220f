#include "mend_run.h"

#include <filesystem>
#include <iostream>

#include "fix.h"
#include "inputs.h"
#include "output_file.h"
#include "report.h"

namespace {

std::string changetext(const CellChange& change)
{
    return "  column " + std::to_string(change.col + 1) + ", row " + std::to_string(change.row + 1) + ": " +
           (change.filled ? "filled" : "empty") + "\n";
}

}  // namespace

int mendrun(const Options& options)
{
    const std::string& name = options.inputs.front().name;
    LoadResult loaded = loadpuzzle(name);
    if (!loaded.ok()) {
        std::cerr << complaint(loaded.error);
        return 1;
    }
    const Puzzle& puzzle = loaded.puzzles.front();
    if (!puzzle.drawn) {
        std::cerr << complaint(name + " holds clues, not a picture; --fix mends a picture file");
        return 1;
    }
    std::error_code same;
    if (std::filesystem::equivalent(options.fix, name, same)) {
        std::cerr << complaint("--fix " + options.fix + " is the picture's own file");
        return 1;
    }
    for (const std::string& warning : puzzle.warnings)
        std::cerr << complaint(puzzle.name + ": " + warning);

    Mending mending = mendpicture(*puzzle.drawn, options.seconds);
    std::string shown = puzzle.name + ": " + answername(mending.before);
    if (mending.before == Answer::unique) {
        std::cout << shown << "; copied unchanged to " << options.fix << std::endl;
        std::error_code error;
        std::filesystem::copy_file(name, options.fix, std::filesystem::copy_options::overwrite_existing, error);
        if (error) {
            std::cerr << complaint("cannot write " + options.fix + ": " + error.message());
            return 1;
        }
        return 0;
    }
    if (!mending.mended) {
        std::cout << shown << "; no picture with one solution found within " << options.seconds << " s" << std::endl;
        std::cerr << complaint(options.fix + " not written");
        RunStatus status;
        status.add(mending.before);
        return status.exitcode();
    }
    std::size_t count = mending.changes.size();
    std::string text = shown + "; unique with " + std::to_string(count) + (count == 1 ? " cell" : " cells") +
                       " changed, " +
                       (mending.fewest ? "the fewest" : "the fewest found (not proved the fewest within the time)") +
                       "\n";
    for (const CellChange& change : mending.changes)
        text += changetext(change);
    std::cout << text << std::flush;
    std::string error = writesolution(puzzle, *mending.mended, options.fix);
    if (!error.empty()) {
        std::cerr << complaint(error);
        return 1;
    }
    return 0;
}
