#include "solver/solution_file.h"

#include "foreign/file_puzzle.h"
#include "foreign/puzzle_io.h"

std::string writesolution(const Puzzle& puzzle, const Picture& picture, const std::string& path,
                          std::vector<std::string>& warnings)
{
    FilePuzzle file;
    file.puzzle = nonogramof(picture);
    // The author is Shift-JIS already, as tov's own files hold it.
    file.fromtovarin = true;
    file.author = puzzle.author;
    std::string error = writepuzzle(file, path, PuzzleFormat::picture);
    warnings = std::move(file.warnings);
    return error;
}
