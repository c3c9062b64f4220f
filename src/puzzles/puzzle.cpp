#include "puzzles/puzzle.h"

namespace puzzles {

Puzzle clues_of(const foreign::Picture& picture)
{
    foreign::Nonogram clues = foreign::nonogramof(picture);
    Puzzle puzzle;
    puzzle.width = clues.width;
    puzzle.height = clues.height;
    puzzle.rows = std::move(clues.rows);
    puzzle.cols = std::move(clues.cols);
    return puzzle;
}

Puzzle drawn_puzzle(const foreign::Picture& picture)
{
    Puzzle puzzle = clues_of(picture);
    puzzle.drawn = picture;
    return puzzle;
}

bool satisfies(const foreign::Picture& picture, const Puzzle& puzzle)
{
    if (picture.width != puzzle.width || picture.height != puzzle.height)
        return false;
    Puzzle own = clues_of(picture);
    return own.rows == puzzle.rows && own.cols == puzzle.cols;
}

std::optional<std::string> limit_problem(const Puzzle& puzzle)
{
    return foreign::limitproblem(puzzle.width, puzzle.height, puzzle.rows, puzzle.cols, SOLVABLE_LIMITS);
}

}  // namespace puzzles
