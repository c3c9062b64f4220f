// SIGTERM and SIGHUP end a running tov as the break does: the screens are
// dumped, and the status is the signal's usual one.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "fixtures.h"
#include "system/png.h"

namespace {

bool appears(const TovDir& dir, const std::string& name)
{
    for (int waits = 0; waits < 30000; ++waits) {
        if (dir.exists(name))
            return true;
        usleep(1000);
    }
    return false;
}

TEST(EndSignals, EndTheRunWithTheDumpsMadeAndTheSignalsStatus)
{
    // Each check prints a verdict: far more than a pipe holds.
    std::string script = "text started.txt\n";
    for (int i = 0; i < 10000; ++i)
        script += "key c\n";
    for (int signal : {SIGTERM, SIGHUP}) {
        TovDir dir;
        dir.write("cup.dat", CUP_DAT);
        dir.write("input.script", script);
        // Its output is not read until it ends, so that tov cannot get far
        // past the point where the pipe is full.
        Process tov(dir.command({"cup.dat"}));
        ASSERT_GT(tov.pid(), 0);
        // The first dump is made at the first read of input, once the
        // machine is running.
        const bool started = appears(dir, "started.txt");
        tov.signal(started ? signal : SIGKILL);
        const Ran ran = tov.wait();
        ASSERT_TRUE(started) << "tov never read its input";
        ASSERT_EQ(ran.signal, 0) << strsignal(signal) << ran.describe();
        EXPECT_EQ(ran.status, 128 + signal) << strsignal(signal);
        const std::string text = dir.read("text.txt");
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25) << strsignal(signal) << ": the text screen dumped";
        plat::ScreenImage screen = dir.screen();
        EXPECT_EQ(screen.at(0, 0), 1) << "the grid, in the dump made at the end";
    }
}

}  // namespace
