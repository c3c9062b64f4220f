// When the headless machine lets each scripted event take effect, as the
// program's reads of input see them.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "support/machine_fixture.h"
#include "support/temp_dir.h"
#include "screen/console.h"
#include "screen/mouse.h"

using namespace screen;

namespace {

class Timing : public testing::Test {
protected:
    void SetUp() override { fresh_screens(); }
};

// Polls the left button alone until it reads up; returns the number of reads.
int reads_until_left_up()
{
    int reads = 1;
    while (!leftup())
        ++reads;
    return reads;
}

TEST_F(Timing, ClickIsSeenAtTheReadAfterTheButtonReadThatSawItsMove)
{
    run_script("click 17 9\nclick 30 30\n");
    EXPECT_EQ(mousex(), 17);
    EXPECT_EQ(mousey(), 9);
    EXPECT_NE(leftup(), 0) << "this read sees the move, with the button as it was";
    EXPECT_EQ(leftup(), 0) << "the press follows the move once the position and then a button were read";
    EXPECT_EQ(reads_until_left_up(), 1) << "the release is the next event";
    EXPECT_EQ(mousex(), 30);
    EXPECT_EQ(mousey(), 30);
    EXPECT_NE(leftup(), 0);
    EXPECT_EQ(leftup(), 0);
}

TEST_F(Timing, MoveIsNotSeenUntilAButtonIsReadAfterThePosition)
{
    run_script("move 5 5\npress left\n");
    EXPECT_NE(leftup(), 0);  // the move took effect here, the position was never read
    EXPECT_NE(leftup(), 0);
    EXPECT_EQ(mousex(), 5);
    EXPECT_NE(rightup(), 0);  // a button after the position: the move is seen
    EXPECT_EQ(leftup(), 0);
}

// One pass of the editing loop's reads, as "x,y" and the left button (u up,
// d held), a key taken in it after a colon.
std::string editing_pass()
{
    const int x = mousex();
    const int y = mousey();
    std::string pass = std::to_string(x) + "," + std::to_string(y) + (leftup() ? "u" : "d");
    if (conkeywaiting())
        pass += std::string(":") + static_cast<char>(conkey());
    rightup();
    return pass;
}

std::string editing_passes(int count)
{
    std::string trace;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            trace += ' ';
        trace += editing_pass();
    }
    return trace;
}

TEST_F(Timing, MoveIsSeenOnlyByAPositionReadAfterTheReadInWhichItTookEffect)
{
    // The move takes effect at the read of y, the key before it taken: that
    // read and the button read after it do not see the move.
    run_script("key a\nclick 40 48\n");
    EXPECT_EQ(mousex(), 0);
    EXPECT_EQ(conkey(), 'a');
    EXPECT_EQ(mousey(), 48);
    EXPECT_NE(leftup(), 0) << "x was read before the move: no press may follow in this pass";
    EXPECT_EQ(editing_passes(2), "40,48u 40,48d");
}

TEST_F(Timing, ButtonHeldWhileThePointerMovesIsSeenDownAtTheNewPosition)
{
    run_script("move 100 4\npress left\nmove 4 4\nrelease left\nmove 200 200\n");
    EXPECT_EQ(editing_passes(4), "100,4u 100,4d 4,4d 4,4u");
}

TEST_F(Timing, PressIsSeenOnlyByAReadOfItsOwnButton)
{
    run_script("press right\nrelease right\n");
    EXPECT_NE(leftup(), 0);
    EXPECT_NE(leftup(), 0);
    EXPECT_EQ(rightup(), 0);
    EXPECT_NE(rightup(), 0) << "the release takes effect at the read after the one that saw the press";
}

TEST_F(Timing, KeysTypedWhileTheLeftButtonIsHeldWaitForTheRelease)
{
    run_script("move 4 4\npress left\nkey r\nkey n\nrelease left\nmove 100 100\n");
    mousex();
    mousey();
    ASSERT_NE(leftup(), 0);  // sees the move
    ASSERT_EQ(leftup(), 0);
    EXPECT_EQ(reads_until_left_up(), 1) << "the release does not wait for the keys";
    EXPECT_EQ(plat::machine().keys.size(), 2u);
    EXPECT_EQ(conkeywaiting(), 1);
    EXPECT_EQ(mousex(), 4) << "a move waits until every key before it is taken";
    EXPECT_EQ(conkey(), 'r');
    EXPECT_EQ(mousex(), 4);
    EXPECT_EQ(conkey(), 'n');
    EXPECT_EQ(mousex(), 100);
}

TEST_F(Timing, RightPressWaitsForTheKeyBeforeIt)
{
    run_script("key c\npress right\n");
    EXPECT_NE(rightup(), 0);
    ASSERT_EQ(conkeywaiting(), 1);
    EXPECT_EQ(conkey(), 'c');
    EXPECT_EQ(rightup(), 0) << "pressed in the same pass as the key was taken";
}

TEST_F(Timing, TypeAheadFillsTheBufferForLaterLines)
{
    run_script("line 12\nline 漢\nkey y\n");
    char first[10], second[10];
    ASSERT_TRUE(conline(first, sizeof first));
    EXPECT_EQ(plat::machine().keys.size(), 4u) << "the second line and the key are already typed";
    ASSERT_TRUE(conline(second, sizeof second));
    EXPECT_STREQ(first, "12");
    EXPECT_STREQ(second, "\x8a\xbf");
    EXPECT_EQ(conkey(), 'y');
}

TEST_F(Timing, WaitingForAKeySeesPendingEvents)
{
    run_script("move 8 8\npress left\nrelease left\nkey x\nkey z\n");
    EXPECT_EQ(conkey(), 'x');
    EXPECT_EQ(mousex(), 8);
    EXPECT_NE(leftup(), 0);
}

TEST_F(Timing, ThousandthReadCountsAsSeeingAMoveThatIsNeverRead)
{
    run_script("move 4 4\npress left\nmove 12 4\nrelease left\n");
    mousex();
    mousey();
    ASSERT_NE(leftup(), 0);  // sees the move
    ASSERT_EQ(leftup(), 0);
    // The program now looks only at the left button; the move's position is never read.
    // The read at which the move took effect is the first of the thousand;
    // at the thousandth the release follows.
    EXPECT_EQ(reads_until_left_up(), plat::HeadlessHost::UNSEEN_READS_LIMIT);
}

TEST_F(Timing, DumpIsMadeAtTheFirstReadAfterTheKeysBeforeItAreTaken)
{
    TempDir dir;
    const std::string path = dir / "timing_dump.txt";
    run_script("key a\ntext " + path + "\nmove 1 1\n");
    EXPECT_EQ(conkey(), 'a');
    conprint("after the key");
    EXPECT_FALSE(std::ifstream(path).good()) << "no read of input yet";
    mousex();
    EXPECT_EQ(read_file(path).substr(0, 14), "after the key\n");
    EXPECT_EQ(mousex(), 1) << "the move follows the dump at the same read";
}

TEST_F(Timing, ScriptUsedUpGivesALinePromptEndOfInput)
{
    run_script("line ab\n");
    char buffer[10];
    ASSERT_TRUE(conline(buffer, sizeof buffer));
    std::strcpy(buffer, "stale");
    EXPECT_FALSE(conline(buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "");
    EXPECT_FALSE(conline(buffer, sizeof buffer)) << "and again at every later prompt";
}

TEST_F(Timing, ScriptUsedUpInAPollIsTheBreak)
{
    EXPECT_EXIT(
        {
            run_script("click 1 1\n");
            for (;;) {
                mousex();
                mousey();
                leftup();
                conkeywaiting();
                rightup();
            }
        },
        testing::ExitedWithCode(130), "input script ended");
}

TEST_F(Timing, ScriptUsedUpAtAKeyIsTheBreakOnceTheKeysAreTaken)
{
    EXPECT_EXIT(
        {
            run_script("key y\n");
            conkey();
            conkey();
        },
        testing::ExitedWithCode(130), "input script ended");
}

TEST_F(Timing, KeysLeftUntakenWhenTheScriptEndsDoNotHangAPoll)
{
    EXPECT_EXIT(
        {
            run_script("press left\nkey c\n");
            for (;;)
                leftup();
        },
        testing::ExitedWithCode(130), "input script ended");
}

TEST_F(Timing, ReplayIsTheSameEveryTime)
{
    auto replay = [] {
        run_script("click 9 9\nkey c\nmove 20 20\npress left\nmove 40 40\nrelease left\nrclick 3 3\n");
        std::string trace;
        for (int pass = 0; pass < 40; ++pass) {
            trace += std::to_string(mousex()) + "," + std::to_string(mousey());
            trace += leftup() ? "u" : "d";
            if (conkeywaiting())
                trace += static_cast<char>(conkey());
            if (!rightup())
                return trace + "R";
            trace += " ";
        }
        return trace;
    };
    const std::string first = replay();
    EXPECT_EQ(first.back(), 'R');
    EXPECT_EQ(replay(), first);
}

TEST_F(Timing, NomouseLeavesNoDriver)
{
    run_script("nomouse\n");
    EXPECT_EQ(mousereset(), 0);
    run_script("");
    EXPECT_NE(mousereset(), 0);
}

}  // namespace
