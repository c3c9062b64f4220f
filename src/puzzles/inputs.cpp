#include "puzzles/inputs.h"

#include "files/names.h"
#include "system/encoding.h"
#include "system/language.h"

namespace {

// The puzzle as the solver takes it, or nothing with why in `error`; another
// program's puzzle must lie within `limits`.
std::optional<Puzzle> solverpuzzle(const FilePuzzle& file, const std::string& name, const ReadLimits& limits,
                                   std::string& error)
{
    Puzzle puzzle = puzzleoffile(file, name);
    if (!file.fromtovarin)
        if (auto problem = limitproblem(puzzle.width, puzzle.height, puzzle.rows, puzzle.cols, limits)) {
            error = puzzle.name + ": " + *problem;
            return std::nullopt;
        }
    return puzzle;
}

}  // namespace

LoadResult puzzlesof(OpenedPuzzles opened, const std::string& name, const ReadLimits& limits)
{
    if (!opened.ok())
        return {{}, std::move(opened.error)};
    LoadResult loaded;
    loaded.puzzles.reserve(opened.puzzles.size());
    for (FilePuzzle& file : opened.puzzles) {
        std::string error;
        std::optional<Puzzle> puzzle = solverpuzzle(file, name, limits, error);
        if (!puzzle)
            return {{}, error};
        loaded.puzzles.push_back(std::move(*puzzle));
        // A TAAI file's many puzzles are held once, not as both kinds.
        file = FilePuzzle();
    }
    return loaded;
}

LoadResult loadpuzzle(const std::string& argument, const ReadLimits& limits)
{
    PuzzleFormat format = formatof(argument, false, SOLVER_READS);
    if ((istovarin(format) || format == PuzzleFormat::none) && plat::program_name(argument).size() > MAXNAME)
        return {{}, plat::formatted(_("%s: the name is too long"), argument.c_str())};
    if (format == PuzzleFormat::none)
        return {{}, plat::formatted(_("%s: not a puzzle file by its name (a picture .dat, saved game .gam, "
                                      "clue file .num, .non or .xml)"),
                                    argument.c_str())};
    return puzzlesof(openpuzzle(argument, format, ForeignSettings{.limits = limits}), argument, limits);
}

TaaiPuzzles::TaaiPuzzles(const std::string& argument) : name_(argument), file_(argument, SOLVER_READING.limits) {}

std::optional<Puzzle> TaaiPuzzles::next()
{
    if (!ok())
        return std::nullopt;
    FilePuzzle file;
    file.format = PuzzleFormat::taai;
    if (std::optional<Nonogram> clues = file_.next())
        file.puzzle = std::move(*clues);
    else {
        error_ = file_.error();
        return std::nullopt;
    }
    return solverpuzzle(file, name_, SOLVER_READING.limits, error_);
}

TaaiCheck checktaai(const std::string& argument)
{
    TaaiCheck check;
    TaaiPuzzles file(argument);
    while (std::optional<Puzzle> puzzle = file.next())
        if (check.count++ == 0)
            check.firstname = puzzle->name;
    check.error = file.error();
    return check;
}
