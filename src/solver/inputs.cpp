#include "solver/inputs.h"

#include "files/names.h"
#include "system/encoding.h"
#include "system/language.h"

LoadResult puzzlesof(OpenedPuzzles opened, const std::string& name, const ReadLimits& limits)
{
    if (!opened.ok())
        return {{}, std::move(opened.error)};
    LoadResult loaded;
    loaded.puzzles.reserve(opened.puzzles.size());
    for (FilePuzzle& file : opened.puzzles) {
        Puzzle puzzle = puzzleoffile(file, name);
        if (!file.fromtovarin)
            if (auto problem = limitproblem(puzzle.width, puzzle.height, puzzle.rows, puzzle.cols, limits))
                return {{}, puzzle.name + ": " + *problem};
        loaded.puzzles.push_back(std::move(puzzle));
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

LoadResult loadtaai(const std::string& argument)
{
    return puzzlesof(openpuzzle(argument, PuzzleFormat::taai, SOLVER_READING), argument);
}
