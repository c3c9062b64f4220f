#include "puzzle.h"

namespace {

std::vector<bool> rowof(const Picture& picture, int row)
{
    std::vector<bool> line(picture.width);
    for (int c = 0; c < picture.width; ++c)
        line[c] = picture.at(row, c);
    return line;
}

std::vector<bool> colof(const Picture& picture, int col)
{
    std::vector<bool> line(picture.height);
    for (int r = 0; r < picture.height; ++r)
        line[r] = picture.at(r, col);
    return line;
}

std::optional<std::string> lineproblem(const std::vector<Runs>& lines, const char* kind)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Runs& runs = lines[i];
        std::string where = std::string(kind) + " " + std::to_string(i + 1);
        if (runs.size() > MAXRUNS)
            return where + " has " + std::to_string(runs.size()) + " numbers; at most 20 fit a line";
        for (int run : runs)
            if (run < 1 || run > MAXRUNLENGTH)
                return where + " has the number " + std::to_string(run) + "; runs are 1 to 99";
    }
    return std::nullopt;
}

}  // namespace

Puzzle cluesof(const Picture& picture)
{
    Puzzle puzzle;
    puzzle.width = picture.width;
    puzzle.height = picture.height;
    for (int r = 0; r < picture.height; ++r)
        puzzle.rows.push_back(runsof(rowof(picture, r)));
    for (int c = 0; c < picture.width; ++c)
        puzzle.cols.push_back(runsof(colof(picture, c)));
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
    if (puzzle.width < 0 || puzzle.width > MAXSIDE || puzzle.height < 0 || puzzle.height > MAXSIDE)
        return "the board is " + std::to_string(puzzle.width) + " x " + std::to_string(puzzle.height) +
               "; at most 80 x 80 fits";
    if (puzzle.rows.size() != static_cast<std::size_t>(puzzle.height) ||
        puzzle.cols.size() != static_cast<std::size_t>(puzzle.width))
        return std::string("the clue lists do not match the board's size");
    if (auto problem = lineproblem(puzzle.rows, "row"))
        return problem;
    return lineproblem(puzzle.cols, "column");
}
