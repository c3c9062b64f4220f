#include "puzzle.h"

#include "platform/language.h"

Picture emptypicture(int width, int height)
{
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.cells.assign(static_cast<std::size_t>(width) * height, 0);
    return picture;
}

Runs runsof(const std::vector<bool>& line)
{
    Runs runs;
    int run = 0;
    for (bool filled : line) {
        if (filled) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    if (run > 0)
        runs.push_back(run);
    return runs;
}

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

// `where` names a line by its number: "row %d" or "column %d".
std::optional<std::string> lineproblem(const std::vector<Runs>& lines, const char* where)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Runs& runs = lines[i];
        const std::string line = plat::formatted(plat::translated(where), static_cast<int>(i + 1));
        if (runs.size() > MAXRUNS)
            return plat::formatted(_("%s has %zu numbers; at most 20 fit a line"), line.c_str(), runs.size());
        for (int run : runs)
            if (run < 1 || run > MAXRUNLENGTH)
                return plat::formatted(_("%s has the number %d; runs are 1 to 99"), line.c_str(), run);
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
        return plat::formatted(_("the board is %d x %d; at most 80 x 80 fits"), puzzle.width, puzzle.height);
    if (puzzle.rows.size() != static_cast<std::size_t>(puzzle.height) ||
        puzzle.cols.size() != static_cast<std::size_t>(puzzle.width))
        return std::string(_("the clue lists do not match the board's size"));
    if (auto problem = lineproblem(puzzle.rows, N_("row %d")))
        return problem;
    return lineproblem(puzzle.cols, N_("column %d"));
}
