#include "solver/puzzle.h"

#include "system/encoding.h"
#include "system/language.h"

Puzzle cluesof(const Picture& picture)
{
    Nonogram clues = nonogramof(picture);
    Puzzle puzzle;
    puzzle.width = clues.width;
    puzzle.height = clues.height;
    puzzle.rows = std::move(clues.rows);
    puzzle.cols = std::move(clues.cols);
    return puzzle;
}

Puzzle drawnpuzzle(const Picture& picture)
{
    Puzzle puzzle = cluesof(picture);
    puzzle.drawn = picture;
    return puzzle;
}

bool satisfies(const Picture& picture, const Puzzle& puzzle)
{
    if (picture.width != puzzle.width || picture.height != puzzle.height)
        return false;
    Puzzle own = cluesof(picture);
    return own.rows == puzzle.rows && own.cols == puzzle.cols;
}

std::optional<std::string> limitproblem(const Puzzle& puzzle)
{
    return limitproblem(puzzle.width, puzzle.height, puzzle.rows, puzzle.cols, TOVSOLVE_LIMITS);
}

namespace {

// Keeps the first MAXRUNS runs of each line, with a warning for each line
// cut; `where` names a line by its number.
void keepfirstruns(std::vector<Runs>& lines, const char* where, std::vector<std::string>& warnings)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() <= MAXRUNS)
            continue;
        lines[i].resize(MAXRUNS);
        std::string line = plat::formatted(plat::translated(where), static_cast<int>(i + 1));
        warnings.push_back(
            plat::formatted(_("%s of the picture has more than 20 runs; the puzzle keeps its first 20"), line.c_str()));
    }
}

}  // namespace

Puzzle puzzleoffile(const FilePuzzle& file, const std::string& name)
{
    const Nonogram& clues = file.puzzle;
    Puzzle puzzle;
    puzzle.name = file.format == PuzzleFormat::taai ? name + "#" + clues.id : name;
    puzzle.width = clues.width;
    puzzle.height = clues.height;
    puzzle.rows = clues.rows;
    puzzle.cols = clues.cols;
    if (!file.fromtovarin) {
        puzzle.origin = Origin::text;
        puzzle.title = clues.title;
        puzzle.author = plat::utf8_to_sjis(clues.author).value_or(std::string());
        puzzle.shownauthor = clues.author;
        puzzle.goal = clues.goal;
        return puzzle;
    }
    puzzle.origin = Origin::tovfile;
    puzzle.title = file.title;
    puzzle.author = file.puzzleauthor;
    puzzle.shownauthor = plat::sjis_to_utf8_lossy(puzzle.author);
    if (clues.goal) {
        puzzle.drawn = clues.goal;
        keepfirstruns(puzzle.rows, N_("row %d"), puzzle.warnings);
        keepfirstruns(puzzle.cols, N_("column %d"), puzzle.warnings);
    }
    return puzzle;
}
