#include "puzzles/inputs.h"

#include "files/names.h"
#include "foreign/standard_streams.h"
#include "system/encoding.h"
#include "system/language.h"

namespace puzzles {

namespace {

// The puzzle as the solver takes it, or why it cannot be; another program's
// puzzle must lie within `limits`.
plat::Expected<Puzzle, std::string> solver_puzzle(const foreign::FilePuzzle& file, const std::string& name,
                                                  const foreign::ReadLimits& limits)
{
    Puzzle puzzle = puzzle_of_file(file, name);
    if (!file.fromtovarin)
        if (auto problem = foreign::limitproblem(puzzle.width, puzzle.height, puzzle.rows, puzzle.cols, limits))
            return plat::unexpected(puzzle.name + ": " + *problem);
    return puzzle;
}

}  // namespace

LoadedPuzzles puzzles_of(foreign::OpenedPuzzles opened, const std::string& name, const foreign::ReadLimits& limits)
{
    if (!opened.ok())
        return plat::unexpected(std::move(opened.error));
    std::vector<Puzzle> puzzles;
    puzzles.reserve(opened.puzzles.size());
    for (foreign::FilePuzzle& file : opened.puzzles) {
        plat::Expected<Puzzle, std::string> puzzle = solver_puzzle(file, name, limits);
        if (!puzzle)
            return plat::unexpected(std::move(puzzle.error()));
        puzzles.push_back(std::move(*puzzle));
        // A TAAI file's many puzzles are held once, not as both kinds.
        file = foreign::FilePuzzle();
    }
    return puzzles;
}

LoadedPuzzles load_puzzle(const std::string& argument, const foreign::ReadLimits& limits, int index, foreign::PuzzleFormat from)
{
    if (argument == foreign::STREAM_NAME)
        return puzzles_of(foreign::openstdin(from, foreign::ForeignSettings{.index = index, .wholeset = true, .limits = limits}),
                          argument, limits);
    foreign::PuzzleFormat format = foreign::formatof(argument, false, SOLVER_READS);
    if ((foreign::istovarin(format) || format == foreign::PuzzleFormat::none) && plat::program_name(argument).size() > files::MAXNAME)
        return plat::unexpected(plat::formatted(_("%s: the name is too long"), argument.c_str()));
    if (format == foreign::PuzzleFormat::none)
        return plat::unexpected(plat::formatted(_("%s: not a puzzle file by its name (a picture .dat, saved game "
                                                  ".gam, clue file .num, .non, .xml, .png or .pbm)"),
                                                argument.c_str()));
    foreign::ForeignSettings settings{.index = index, .wholeset = true, .limits = limits};
    return puzzles_of(foreign::openpuzzle(argument, format, settings), argument, limits);
}

TaaiPuzzles::TaaiPuzzles(const std::string& argument) : name_(argument), file_(argument, SOLVER_READING.limits) {}

plat::Expected<std::optional<Puzzle>, std::string> TaaiPuzzles::next()
{
    if (!error_.empty())
        return plat::unexpected(error_);
    foreign::FilePuzzle file;
    file.format = foreign::PuzzleFormat::taai;
    if (std::optional<foreign::Nonogram> clues = file_.next())
        file.puzzle = std::move(*clues);
    else if (file_.error().empty())
        return std::optional<Puzzle>();
    else {
        error_ = file_.error();
        return plat::unexpected(error_);
    }
    plat::Expected<Puzzle, std::string> puzzle = solver_puzzle(file, name_, SOLVER_READING.limits);
    if (!puzzle) {
        error_ = puzzle.error();
        return plat::unexpected(error_);
    }
    return std::optional<Puzzle>(std::move(*puzzle));
}

plat::Expected<TaaiSummary, std::string> check_taai(const std::string& argument)
{
    TaaiSummary summary;
    TaaiPuzzles file(argument);
    for (;;) {
        plat::Expected<std::optional<Puzzle>, std::string> puzzle = file.next();
        if (!puzzle)
            return plat::unexpected(std::move(puzzle.error()));
        if (!*puzzle)
            return summary;
        if (summary.count++ == 0)
            summary.first_name = (*puzzle)->name;
    }
}

}  // namespace puzzles
