#include "tovgen/output.h"

#include <algorithm>

#include "files/names.h"
#include "foreign/file_puzzle.h"
#include "foreign/formats.h"
#include "foreign/preview.h"
#include "foreign/puzzle_io.h"
#include "puzzles/inputs.h"
#include "system/language.h"

namespace tovgen {

std::string numberedname(const std::string& output, int number, int count)
{
    std::string digits = std::to_string(number);
    std::size_t width = std::max<std::size_t>(3, std::to_string(count).size());
    digits.insert(0, width - std::min(width, digits.size()), '0');
    std::size_t folder = output.find_last_of('/');
    std::size_t own = folder == std::string::npos ? 0 : folder + 1;
    std::size_t dot = output.find_last_of('.');
    if (dot == std::string::npos || dot <= own)
        dot = output.size();
    return output.substr(0, dot) + "-" + digits + output.substr(dot);
}

std::optional<std::string> outputproblem(const std::string& output, const Texts& texts)
{
    PuzzleFormat format = formatof(output, true);
    if (format == PuzzleFormat::none)
        return plat::formatted(_("%s: no format tovgen writes by its name (.dat .num .non .xml .png .pbm, or - for a "
                                 "preview)"),
                               output.c_str());
    if (format == PuzzleFormat::savedgame)
        return plat::formatted(_("%s: a saved game plays a puzzle file; name a picture file (.dat) or a clue file (.num)"),
                               output.c_str());
    if (std::string problem = tovnameproblem(output, format); !problem.empty())
        return problem;
    if (std::string problem = textproblem(texts.title.has_value(), texts.author.has_value(), format); !problem.empty())
        return problem;
    return std::nullopt;
}

std::string writepuzzle(const Picture& picture, const std::string& name, const Texts& texts, std::string& preview,
                        std::vector<std::string>& warnings)
{
    PuzzleFormat format = formatof(name, true);
    FilePuzzle file;
    file.puzzle = nonogramof(picture);
    file.puzzle.title = texts.title.value_or(stripext(ownname(name)));
    file.puzzle.author = texts.author.value_or(std::string());
    std::string error;
    if (format == PuzzleFormat::preview)
        preview = previewtext(file.puzzle);
    else
        error = ::writepuzzle(file, name, format);
    warnings.insert(warnings.end(), file.warnings.begin(), file.warnings.end());
    return error;
}

Verdict tovsolveverdict(const Picture& picture, const std::string& name)
{
    LoadedPuzzles loaded = std::vector<Puzzle>();
    if (formatof(name, false, SOLVER_READS) != PuzzleFormat::none)
        loaded = load_puzzle(name);
    Puzzle puzzle = loaded && loaded->size() == 1 ? std::move(loaded->front()) : clues_of(picture);
    return solvepuzzle(puzzle, SolveSettings());
}

}  // namespace tovgen
