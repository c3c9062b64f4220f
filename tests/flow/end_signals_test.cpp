// SIGTERM, SIGHUP and SIGINT end a running tov as the break does: the
// screens are dumped, and the status is the signal's usual one.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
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
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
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

TEST(EndSignals, EndARunWaitingForTheNextLineOfAScriptFromAPipe)
{
    for (int signal : {SIGINT, SIGTERM}) {
        TovDir dir;
        dir.write("cup.dat", CUP_DAT);
        ASSERT_EQ(mkfifo(dir.at("input.script").c_str(), 0600), 0);
        Process tov(dir.command({"cup.dat"}));
        ASSERT_GT(tov.pid(), 0);
        // The writer's end opens once tov has opened the reader's.
        int script = -1;
        for (int waits = 0; script < 0 && waits < 30000; ++waits) {
            script = open(dir.at("input.script").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (script < 0)
                usleep(1000);
        }
        ASSERT_GE(script, 0) << "tov never opened its script";
        const std::string line = "text started.txt\n";
        ASSERT_EQ(write(script, line.data(), line.size()), static_cast<ssize_t>(line.size()));
        // Nothing more comes, and the pipe stays open: tov waits for more.
        const bool started = appears(dir, "started.txt");
        usleep(200000);
        tov.signal(started ? signal : SIGKILL);
        const Ran ran = tov.wait();
        close(script);
        ASSERT_TRUE(started) << "tov never read its input";
        ASSERT_EQ(ran.signal, 0) << strsignal(signal) << ran.describe();
        EXPECT_EQ(ran.status, 128 + signal) << strsignal(signal);
        const std::string text = dir.read("text.txt");
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25) << strsignal(signal) << ": the text screen dumped";
        EXPECT_EQ(dir.screen().at(0, 0), 1) << "the grid, in the dump made at the end";
    }
}

}  // namespace
