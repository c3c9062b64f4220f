#include "puzzles/puzzle.h"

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
    return limitproblem(puzzle.width, puzzle.height, puzzle.rows, puzzle.cols, SOLVABLE_LIMITS);
}
