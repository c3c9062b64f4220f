#include "puzzles/solution_file.h"

#include "foreign/file_puzzle.h"
#include "foreign/puzzle_io.h"
#include "system/language.h"

namespace {

// The kind a name says; a name of no known kind (and "-") is a picture, as
// it always was.
PuzzleFormat solutionformat(const std::string& path)
{
    const PuzzleFormat format = formatof(path, true);
    return format == PuzzleFormat::none || format == PuzzleFormat::preview ? PuzzleFormat::picture : format;
}

}  // namespace

std::string solutionproblem(const std::string& option, const std::string& path)
{
    // A saved game is of a puzzle file, which a solution is not.
    if (solutionformat(path) != PuzzleFormat::savedgame)
        return {};
    return plat::formatted(_("%s %s names a saved game; a solution is written as a picture, a clue file, .non, .xml, "
                             ".png or .pbm"),
                           option.c_str(), path.c_str());
}

std::string writesolution(const Puzzle& puzzle, const Picture& picture, const std::string& path,
                          std::vector<std::string>& warnings)
{
    FilePuzzle file;
    file.puzzle = nonogramof(picture);
    // The author is Shift-JIS already, as tov's own files hold it.
    file.fromtovarin = true;
    file.author = puzzle.author;
    std::string error = writepuzzle(file, path, solutionformat(path));
    warnings = std::move(file.warnings);
    return error;
}
