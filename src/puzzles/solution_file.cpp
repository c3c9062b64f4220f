#include "puzzles/solution_file.h"

#include "files/names.h"
#include "foreign/file_puzzle.h"
#include "foreign/puzzle_io.h"
#include "foreign/standard_streams.h"
#include "system/encoding.h"
#include "system/language.h"

namespace puzzles {

namespace {

// The kind a name says; a name of no known kind is a picture, as it always
// was, and so is "-" but for the kind --to gives it.
foreign::PuzzleFormat solution_format(const std::string& path, foreign::PuzzleFormat to)
{
    if (path == foreign::STREAM_NAME)
        return to == foreign::PuzzleFormat::none ? foreign::PuzzleFormat::picture : to;
    const foreign::PuzzleFormat format = foreign::formatof(path, true);
    return format == foreign::PuzzleFormat::none || format == foreign::PuzzleFormat::preview ? foreign::PuzzleFormat::picture : format;
}

// The own name a solution written to standard output is titled by in tov's
// files: the puzzle's file's own name with the kind's extension, or for a
// puzzle of standard input its title's.
std::string stream_name(const Puzzle& puzzle, foreign::PuzzleFormat format)
{
    std::string file = puzzle.name.substr(0, puzzle.name.find('#'));
    return foreign::streamfilename(file == foreign::STREAM_NAME ? puzzle.title : file, format);
}

}  // namespace

plat::Expected<void, std::string> solution_problem(const std::string& option, const std::string& path, foreign::PuzzleFormat to)
{
    // A saved game is of a puzzle file, which a solution is not.
    if (solution_format(path, to) == foreign::PuzzleFormat::savedgame)
        return plat::unexpected(plat::formatted(_("%s %s names a saved game; a solution is written as a picture, a "
                                                  "clue file, .non, .xml, .png or .pbm"),
                                                option.c_str(), path.c_str()));
    // A name of no kind at all (and "-") is written as a picture, as it
    // always was.
    if (foreign::PuzzleFormat named = foreign::formatof(path, true); named == foreign::PuzzleFormat::none || named == foreign::PuzzleFormat::preview)
        return {};
    if (std::string problem = foreign::tovnameproblem(path, solution_format(path, to)); !problem.empty())
        return plat::unexpected(std::move(problem));
    return {};
}

plat::Expected<void, std::string> write_solution(const Puzzle& puzzle, const foreign::Picture& picture, const std::string& path,
                                                 std::vector<std::string>& warnings, foreign::PuzzleFormat to)
{
    foreign::FilePuzzle file;
    file.puzzle = foreign::nonogramof(picture);
    // The author is Shift-JIS already, as tov's own files hold it.
    file.fromtovarin = true;
    file.author = puzzle.author;
    // The other formats take the title and author in UTF-8, as tovconv
    // writes them: one of tov's own files is titled by its name without
    // folders and extension.
    file.puzzle.title = puzzle.origin == Origin::tovfile
                            ? plat::sjis_to_utf8_lossy(files::stripext(files::ownname(puzzle.title)))
                            : puzzle.title;
    file.puzzle.author = puzzle.shown_author;
    const foreign::PuzzleFormat format = solution_format(path, to);
    std::string error = path == foreign::STREAM_NAME ? foreign::writestdout(file, format, stream_name(puzzle, format))
                                            : foreign::writepuzzle(file, path, format);
    warnings = std::move(file.warnings);
    if (!error.empty())
        return plat::unexpected(std::move(error));
    return {};
}

}  // namespace puzzles
