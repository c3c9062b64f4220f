#include "platform/window_scale.h"

#include <gtest/gtest.h>

namespace {

struct ScaleCase {
    const char* requested;
    int usable_width, usable_height;
    int scale;
    bool warned;
};

TEST(WindowScale, LargestThatFitsAtMostThreeOrAsRequested)
{
    const ScaleCase cases[] = {
        {nullptr, 1920, 1080, 2, false},  // 1200 rows would not fit under a title bar
        {nullptr, 2560, 1440, 3, false},
        {nullptr, 3840, 2160, 3, false},
        {nullptr, 1280, 800, 1, false},  // exactly 800 rows leave no room for the frame
        {nullptr, 600, 300, 1, false},   // smaller than the screen: still one to one
        {"", 2560, 1440, 3, false},      // empty counts as unset
        {"1", 2560, 1440, 1, false},
        {"8", 800, 600, 8, false},
        {"9", 1920, 1080, 2, true},
        {"0", 1920, 1080, 2, true},
        {"-2", 1920, 1080, 2, true},
        {"2x", 1920, 1080, 2, true},
        {" 2", 1920, 1080, 2, true},
    };
    for (const ScaleCase& c : cases) {
        std::string warning;
        EXPECT_EQ(plat::choose_scale(c.requested, c.usable_width, c.usable_height, warning), c.scale)
            << (c.requested ? c.requested : "(unset)") << " on " << c.usable_width << "x" << c.usable_height;
        EXPECT_EQ(!warning.empty(), c.warned) << warning;
        if (c.warned) {
            EXPECT_NE(warning.find(std::string("TOV_SCALE=") + c.requested), std::string::npos) << warning;
        }
    }
}

}  // namespace
