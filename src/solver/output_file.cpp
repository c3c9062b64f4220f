#include "solver/output_file.h"

#include "foreign/file_puzzle.h"
#include "foreign/puzzle_io.h"

std::string writesolution(const Puzzle& puzzle, const Picture& picture, const std::string& path)
{
    FilePuzzle file;
    file.puzzle = nonogramof(picture);
    // The author is Shift-JIS already, as tov's own files hold it.
    file.fromtovarin = true;
    file.author = puzzle.author;
    if (puzzle.origin == Origin::tovfile)
        file.title = puzzle.title;
    ForeignSettings settings;
    settings.keeptitle = true;
    return writepuzzle(file, path, PuzzleFormat::picture, settings);
}
