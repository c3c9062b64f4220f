#include <gtest/gtest.h>

#include "foreign/screen_fit.h"

using namespace foreign;

TEST(Screen, TellsWhenTheBoardAndItsCluesDoNotFit)
{
    // 60 columns, a blank and 20 runs are 81 cells across, 648 pixels.
    Picture stripes = emptypicture(60, 20);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 40; c += 2)
            stripes.set(r, c, true);
    auto problem = screenproblem(nonogramof(stripes));
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem, "the board and its clues take 648 x 176 pixels, and tov's screen of 640 x 400 shows only part of it");
    // An empty line still shows its 0: 78 + 1 + 1 columns fill the screen.
    EXPECT_FALSE(screenproblem(nonogramof(emptypicture(78, 48))));
    EXPECT_TRUE(screenproblem(nonogramof(emptypicture(79, 48))));
    EXPECT_TRUE(screenproblem(nonogramof(emptypicture(78, 49))));
}

TEST(Screen, CountsTheCluesPlayModeShows)
{
    // Rows of 30 runs in a picture file show their first 20: 60 + 1 + 20
    // cells across.
    Picture stripes = emptypicture(60, 20);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 60; c += 2)
            stripes.set(r, c, true);
    auto problem = screenproblem(nonogramof(stripes));
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem, "the board and its clues take 648 x 176 pixels, and tov's screen of 640 x 400 shows only part of it");
}
