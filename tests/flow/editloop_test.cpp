// The editing loop: presses, releases and keys as the user gives them, told
// by the file saved afterwards and the verdicts printed.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "system/png.h"

namespace {

// A 3 x 1 board in new mode, named pic; the script then ends and saves.
TovResult drawthree(TovDir& dir, const std::string& events)
{
    return dir.run({"-n", "pic"}, "line 1\nline 3\n" + events + endandsave());
}

std::string row(const std::string& pair) { return "pic.dat\r\n  3,  1\r\n" + pair + "\r\n\r\n"; }

struct LoopCase {
    const char* behaviour;
    std::string events;
    std::string pair;  // the one row saved
};

const LoopCase cases[] = {
    {"a click fills a cell", clickcell(1, 0), "10"},
    {"a second click empties it again", clickcell(1, 0) + clickcell(1, 0), "00"},
    {"a held button changes one cell once",
     "move 4 4\npress left\nmove 12 4\nmove 20 4\nrelease left\n", "40"},
    {"a press outside the board waits for nothing and the first cell reached changes",
     "move 100 4\npress left\nmove 12 4\nmove 20 4\nrelease left\n", "10"},
    {"a button held off the board and moved onto a cell changes that cell, once",
     "move 100 4\npress left\nmove 4 4\nrelease left\n", "40"},
    {"a press on the clues or below the board changes nothing", "click 40 4\nclick 4 12\nclick 4 100\n", "00"},
    {"n empties the board", clickcell(0, 0) + clickcell(2, 0) + "key n\n", "00"},
    {"N empties the board too", clickcell(0, 0) + "key N\n", "00"},
    {"r inverts the board", clickcell(0, 0) + "key r\n", "14"},
    {"R inverts the board too", "key R\n", "54"},
    {"other keys are ignored", clickcell(0, 0) + "key x\nkey 1\nkey esc\n", "40"},
    // Filled by the press, then inverted once the button is up.
    {"keys typed while the button is held wait for its release", "move 4 4\npress left\nkey r\nrelease left\n",
     "14"},
};

TEST(EditLoop, PressesAndKeysChangeTheBoard)
{
    for (const LoopCase& c : cases) {
        TovDir dir;
        TovResult r = drawthree(dir, c.events);
        EXPECT_EQ(r.status, 0) << c.behaviour << "\n" << r.err;
        EXPECT_EQ(dir.read("pic.dat"), row(c.pair)) << c.behaviour;
    }
}

TEST(EditLoop, InPlayModeThreeClicksCycleBackAndRTurnsMarksIntoFilled)
{
    TovDir dir;
    dir.write("pic.dat", row("00"));
    TovResult r = dir.run({"pic.dat"}, clickcell(0, 0) + clickcell(1, 0) + clickcell(1, 0) +
                                           clickcell(2, 0) + clickcell(2, 0) + clickcell(2, 0) + endandsave());
    EXPECT_EQ(dir.read("pic.gam"), "pic.dat\r\n  3,  1\r\n60\r\n\r\n");  // filled, marked, empty
    r = dir.run({"pic.gam"}, "key r\n" + endandsave());
    EXPECT_EQ(dir.read("pic.gam"), "pic.dat\r\n  3,  1\r\n14\r\n\r\n");  // empty, filled, filled
}

TEST(EditLoop, RedrawsTheCellsThatNAndRChange)
{
    TovDir dir;
    TovResult r = dir.run({"-n", "pic"}, "line 1\nline 3\n" + clickcell(0, 0) + "key r\nscreen " + dir.at("r.png") +
                                             "\nkey n\n" + endnosave());
    EXPECT_EQ(r.status, 0);
    plat::ScreenImage inverted;
    std::string error;
    ASSERT_TRUE(plat::read_screen_png(dir.at("r.png"), inverted, error)) << error;
    EXPECT_EQ(inverted.at(4, 4), 0);
    EXPECT_EQ(inverted.at(12, 4), 2);
    EXPECT_EQ(inverted.at(20, 4), 2);
    plat::ScreenImage erased = dir.screen();
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(erased.at(8 * c + 4, 4), 0);
}

TEST(EditLoop, CheckPrintsTheVerdictAtColumn64OneBelowTheOther)
{
    TovDir dir;
    // Without a kept answer only a board without filled cells matches.
    TovResult r = dir.run({"-n", "pic"}, "line 1\nline 3\nkey c\n" + clickcell(0, 0) + "key C\n" + endnosave());
    EXPECT_TRUE(contains(r.out, MATCH + WRONG));
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = r.text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(r.text.substr(start, end - start));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(64, ' ') + "一致しました！");
    EXPECT_EQ(lines[1], std::string(64, ' ') + "間違っています!");
}

}  // namespace
