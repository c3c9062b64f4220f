/*
 * Names, checks and writes the puzzles' files. makerun calls outputproblem before anything is
 * made, so an unusable name costs no solving time, and numberedname then gives each puzzle of a
 * batch its own name. writepuzzle derives the clues from the picture and writes them;
 * tovsolveverdict reads that file back, so it has to come after the writing.
 */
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
    // The width follows the count, so a batch's names sort in order: 7 of 12 gives 007, 7 of 2000
    // gives 0007. The min below keeps the unsigned subtraction from wrapping when the number has
    // more digits than that.
    std::size_t width = std::max<std::size_t>(3, std::to_string(count).size());
    digits.insert(0, width - std::min(width, digits.size()), '0');
    std::size_t folder = output.find_last_of('/');
    std::size_t own = folder == std::string::npos ? 0 : folder + 1;
    std::size_t dot = output.find_last_of('.');
    // A dot in a folder's name, or one that begins the file's own name, starts no extension; the
    // number then goes at the end: "a.b/p" gives "a.b/p-007" and ".dat" gives ".dat-007".
    if (dot == std::string::npos || dot <= own)
        dot = output.size();
    return output.substr(0, dot) + "-" + digits + output.substr(dot);
}

std::optional<std::string> outputproblem(const std::string& output, const Texts& texts)
{
    foreign::PuzzleFormat format = foreign::formatof(output, true);
    if (format == foreign::PuzzleFormat::none)
        return plat::formatted(_("%s: no format tovgen writes by its name (.dat .num .non .xml .png .pbm, or - for a "
                                 "preview)"),
                               output.c_str());
    if (format == foreign::PuzzleFormat::savedgame)
        return plat::formatted(_("%s: a saved game plays a puzzle file; name a picture file (.dat) or a clue file (.num)"),
                               output.c_str());
    if (std::string problem = foreign::tovnameproblem(output, format); !problem.empty())
        return problem;
    if (std::string problem = foreign::textproblem(texts.title.has_value(), texts.author.has_value(), format); !problem.empty())
        return problem;
    return std::nullopt;
}

std::string writepuzzle(const foreign::Picture& picture, const std::string& name, const Texts& texts, std::string& preview,
                        std::vector<std::string>& warnings)
{
    foreign::PuzzleFormat format = foreign::formatof(name, true);
    foreign::FilePuzzle file;
    file.puzzle = foreign::nonogramof(picture);
    // Only an absent title is replaced; one given as empty text stays empty.
    file.puzzle.title = texts.title.value_or(files::stripext(files::ownname(name)));
    file.puzzle.author = texts.author.value_or(std::string());
    std::string error;
    if (format == foreign::PuzzleFormat::preview)
        preview = foreign::previewtext(file.puzzle);
    else
        error = foreign::writepuzzle(file, name, format);
    // Warnings are passed on even when the writing failed, so the caller may get both.
    warnings.insert(warnings.end(), file.warnings.begin(), file.warnings.end());
    return error;
}

puzzles::Verdict tovsolveverdict(const foreign::Picture& picture, const std::string& name)
{
    // Begins as a successful load of no puzzles. A format that is not read back, a failed load and
    // a file without exactly one puzzle thus all end at the picture's own clues.
    puzzles::LoadedPuzzles loaded = std::vector<puzzles::Puzzle>();
    if (foreign::formatof(name, false, puzzles::SOLVER_READS) != foreign::PuzzleFormat::none)
        loaded = puzzles::load_puzzle(name);
    puzzles::Puzzle puzzle = loaded && loaded->size() == 1 ? std::move(loaded->front()) : puzzles::clues_of(picture);
    return solver::solvepuzzle(puzzle, solver::SolveSettings());
}

}  // namespace tovgen
