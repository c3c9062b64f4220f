#include "puzzles/solution_file.h"

#include "files/names.h"
#include "foreign/file_puzzle.h"
#include "foreign/puzzle_io.h"
#include "foreign/standard_streams.h"
#include "system/encoding.h"
#include "system/language.h"

namespace {

// The kind a name says; a name of no known kind is a picture, as it always
// was, and so is "-" but for the kind --to gives it.
PuzzleFormat solution_format(const std::string& path, PuzzleFormat to)
{
    if (path == STREAM_NAME)
        return to == PuzzleFormat::none ? PuzzleFormat::picture : to;
    const PuzzleFormat format = formatof(path, true);
    return format == PuzzleFormat::none || format == PuzzleFormat::preview ? PuzzleFormat::picture : format;
}

// The own name a solution written to standard output is titled by in tov's
// files: the puzzle's file's own name with the kind's extension, or for a
// puzzle of standard input its title's.
std::string stream_name(const Puzzle& puzzle, PuzzleFormat format)
{
    std::string file = puzzle.name.substr(0, puzzle.name.find('#'));
    return streamfilename(file == STREAM_NAME ? puzzle.title : file, format);
}

}  // namespace

plat::Expected<void, std::string> solution_problem(const std::string& option, const std::string& path, PuzzleFormat to)
{
    // A saved game is of a puzzle file, which a solution is not.
    if (solution_format(path, to) == PuzzleFormat::savedgame)
        return plat::unexpected(plat::formatted(_("%s %s names a saved game; a solution is written as a picture, a "
                                                  "clue file, .non, .xml, .png or .pbm"),
                                                option.c_str(), path.c_str()));
    // A name of no kind at all (and "-") is written as a picture, as it
    // always was.
    if (PuzzleFormat named = formatof(path, true); named == PuzzleFormat::none || named == PuzzleFormat::preview)
        return {};
    if (std::string problem = tovnameproblem(path, solution_format(path, to)); !problem.empty())
        return plat::unexpected(std::move(problem));
    return {};
}

plat::Expected<void, std::string> write_solution(const Puzzle& puzzle, const Picture& picture, const std::string& path,
                                                 std::vector<std::string>& warnings, PuzzleFormat to)
{
    FilePuzzle file;
    file.puzzle = nonogramof(picture);
    // The author is Shift-JIS already, as tov's own files hold it.
    file.fromtovarin = true;
    file.author = puzzle.author;
    // The other formats take the title and author in UTF-8, as tovconv
    // writes them: one of tov's own files is titled by its name without
    // folders and extension.
    file.puzzle.title = puzzle.origin == Origin::tovfile
                            ? plat::sjis_to_utf8_lossy(stripext(ownname(puzzle.title)))
                            : puzzle.title;
    file.puzzle.author = puzzle.shown_author;
    const PuzzleFormat format = solution_format(path, to);
    std::string error = path == STREAM_NAME ? writestdout(file, format, stream_name(puzzle, format))
                                            : writepuzzle(file, path, format);
    warnings = std::move(file.warnings);
    if (!error.empty())
        return plat::unexpected(std::move(error));
    return {};
}
