// What every read must leave true of the board, whatever the input.
#pragma once

#include <cstdlib>
#include <cstring>

#include "board/board.h"

// The board a target reads into: its own, as a companion program has one.
inline boards::Board board{};

// A board whose every byte is set, so that a read that stores where it must
// not shows against it.
inline void patternboard()
{
    std::memset(&board, 0x5A, sizeof board);
    board.cols = 7;
    board.rows = 5;
    for (auto& column : board.cell)
        column.fill(boards::MARKED);
    board.author.fill('\0');
    std::memcpy(board.author.data(), "before", 6);
}

inline void check(bool holds)
{
    if (!holds)
        std::abort();
}

inline void checkboard()
{
    check(board.cols >= 0 && board.cols <= boards::MAXLINE);
    check(board.rows >= 0 && board.rows <= boards::MAXLINE);
    check(std::memchr(board.author.data(), '\0', board.author.size()) != nullptr);
}
