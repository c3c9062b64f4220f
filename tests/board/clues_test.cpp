#include <gtest/gtest.h>

#include "board/board.h"

TEST(Clues, FullColumnIsOneRun)
{
    board = Board{};
    board.cols = 1;
    board.rows = 5;
    for (int r = 0; r < 5; ++r)
        board.cell[0][r] = FILLED;
    makecolclues();
    EXPECT_EQ(board.colclue[0][0], 5);
    EXPECT_EQ(board.colclue[0][1], 0);
}
