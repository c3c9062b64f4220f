// The files tov is given in its environment (TOV_INPUT, TOV_SCREEN,
// TOV_TEXT, TOV_FONT) never hold it: a FIFO with nobody at its other end, a
// device or a huge file is refused or waited for only until a signal ends
// the run; and a signal its parent ignored stays ignored.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <filesystem>

#include "fixtures.h"

namespace {

using namespace std::chrono_literals;

// Enough for tov to start, do what it must and end; a hang fails the test.
constexpr auto LIMIT = 10s;

// True once the process has `path` open: it waits on it then.
bool holds_open(pid_t pid, const std::string& path)
{
    const std::string folder = "/proc/" + std::to_string(pid) + "/fd";
    for (int waits = 0; waits < 5000; ++waits) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            std::error_code unreadable;
            if (std::filesystem::read_symlink(entry.path(), unreadable) == path)
                return true;
        }
        usleep(1000);
    }
    return false;
}

bool appears(const TovDir& dir, const std::string& name)
{
    for (int waits = 0; waits < 10000; ++waits) {
        if (dir.exists(name))
            return true;
        usleep(1000);
    }
    return false;
}

TEST(EnvironmentFiles, AnEndSignalEndsTovWaitingForAWriterOfItsScript)
{
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        TovDir dir;
        dir.write("cup.dat", CUP_DAT);
        ASSERT_EQ(mkfifo(dir.at("input.script").c_str(), 0600), 0);
        Command command = dir.command({"cup.dat"});
        command.limit = LIMIT;
        Process tov(command);
        ASSERT_GT(tov.pid(), 0);
        const bool waiting = holds_open(tov.pid(), dir.at("input.script"));
        tov.signal(waiting ? signal : SIGKILL);
        const Ran ran = tov.wait();
        ASSERT_TRUE(waiting) << "tov never opened its script" << ran.describe();
        EXPECT_FALSE(ran.timed_out) << strsignal(signal) << ran.describe();
        EXPECT_EQ(ran.signal, 0) << strsignal(signal) << ran.describe();
        EXPECT_EQ(ran.status, 128 + signal) << strsignal(signal) << ran.describe();
        // It waited before its first event: the dumps at the end are made
        // of the screen as it stood.
        EXPECT_TRUE(dir.exists("screen.png")) << strsignal(signal) << ran.describe();
        EXPECT_EQ(std::count(ran.err.begin(), ran.err.end(), '\n'), 0) << ran.describe();
    }
}

TEST(EnvironmentFiles, ADumpIntoAFifoNobodyReadsIsToldAndTheRunEnds)
{
    const struct {
        const char* variable;  // names the FIFO; the other dumps go to files
        const char* told;
    } cases[] = {
        {"TOV_SCREEN", "tov: cannot write the screen: "},
        {"TOV_TEXT", "tov: cannot write the text screen: "},
    };
    for (const auto& c : cases) {
        TovDir dir;
        dir.write("cup.dat", CUP_DAT);
        ASSERT_EQ(mkfifo(dir.at("dump.fifo").c_str(), 0600), 0);
        dir.write("input.script", endnosave());
        Command command = dir.command({"cup.dat"}, {{c.variable, dir.at("dump.fifo")}});
        command.limit = LIMIT;
        const Ran ran = run(command);
        EXPECT_FALSE(ran.timed_out) << c.variable << ran.describe();
        EXPECT_EQ(ran.status, 0) << c.variable << ran.describe();
        EXPECT_TRUE(contains(ran.err, std::string(c.told) + dir.at("dump.fifo") + ": nothing reads from it\n"))
            << c.variable << ran.describe();
    }
}

TEST(EnvironmentFiles, AnEndSignalEndsTovWaitingOnAFullFifoItDumpsInto)
{
    for (const char* variable : {"TOV_SCREEN", "TOV_TEXT"}) {
        TovDir dir;
        dir.write("cup.dat", CUP_DAT);
        const std::string fifo = dir.at("dump.fifo");
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        // A reader that never reads, and the pipe already full.
        const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        const int filler = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        ASSERT_GE(filler, 0);
        const std::string block(4096, 'x');
        while (write(filler, block.data(), block.size()) > 0) {
        }
        ASSERT_EQ(errno, EAGAIN);
        dir.write("input.script", endnosave());
        Command command = dir.command({"cup.dat"}, {{variable, fifo}});
        command.limit = LIMIT;
        Process tov(command);
        ASSERT_GT(tov.pid(), 0);
        const bool waiting = holds_open(tov.pid(), fifo);
        tov.signal(waiting ? SIGTERM : SIGKILL);
        const Ran ran = tov.wait();
        close(filler);
        close(reader);
        ASSERT_TRUE(waiting) << variable << ": tov never opened the FIFO" << ran.describe();
        EXPECT_FALSE(ran.timed_out) << variable << ran.describe();
        EXPECT_EQ(ran.signal, 0) << variable << ran.describe();
        EXPECT_EQ(ran.status, 128 + SIGTERM) << variable << ran.describe();
    }
}

TEST(EnvironmentFiles, AFontThatIsNoBoundedRegularFileIsRefusedAtOnce)
{
    TovDir dir;
    dir.write("cup.dat", CUP_DAT);
    ASSERT_EQ(mkfifo(dir.at("font.fifo").c_str(), 0600), 0);
    // Sparse: it takes no room, only its length.
    dir.write("huge.hex", "");
    ASSERT_EQ(truncate(dir.at("huge.hex").c_str(), 2L * 1024 * 1024 * 1024), 0);
    const struct {
        std::string font;
        const char* told;
    } cases[] = {
        {"/dev/zero", "(a device, not a regular file)"},
        {dir.at("font.fifo"), "(a FIFO, not a regular file)"},
        {dir.at("huge.hex"), "is not a Unifont .hex file (larger than 16 MiB)"},
    };
    for (const auto& c : cases) {
        // A video driver named outright lets the window host start without
        // a display, as far as reading its font.
        Command command = dir.command({"cup.dat"}, {{"TOV_INPUT", ""}, {"SDL_VIDEODRIVER", "dummy"}, {"TOV_FONT", c.font}});
        command.limit = LIMIT;
        const Ran ran = run(command);
        EXPECT_FALSE(ran.timed_out) << c.font << ran.describe();
        EXPECT_EQ(ran.status, 1) << c.font << ran.describe();
        EXPECT_TRUE(contains(ran.err, "the font " + c.font)) << c.font << ran.describe();
        EXPECT_TRUE(contains(ran.err, c.told)) << c.font << ran.describe();
    }
}

TEST(EnvironmentFiles, ASignalTheParentIgnoredLeavesTheRunToFinish)
{
    for (int signal : {SIGHUP, SIGINT, SIGTERM}) {
        TovDir dir;
        dir.write("cup.dat", CUP_DAT);
        ASSERT_EQ(mkfifo(dir.at("input.script").c_str(), 0600), 0);
        Command command = dir.command({"cup.dat"});
        command.ignored = {signal};
        command.limit = LIMIT;
        Process tov(command);
        ASSERT_GT(tov.pid(), 0);
        int script = -1;
        for (int waits = 0; script < 0 && waits < 5000; ++waits) {
            script = open(dir.at("input.script").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (script < 0)
                usleep(1000);
        }
        ASSERT_GE(script, 0) << "tov never opened its script";
        const std::string first = "text started.txt\n";
        ASSERT_EQ(write(script, first.data(), first.size()), static_cast<ssize_t>(first.size()));
        const bool started = appears(dir, "started.txt");
        tov.signal(started ? signal : SIGKILL);
        // The rest of the script comes after the signal: the run takes it.
        const std::string rest = clickcell(0, 0) + endnosave();
        ASSERT_EQ(write(script, rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
        close(script);
        const Ran ran = tov.wait();
        ASSERT_TRUE(started) << "tov never read its input";
        EXPECT_FALSE(ran.timed_out) << strsignal(signal) << ran.describe();
        EXPECT_EQ(ran.signal, 0) << strsignal(signal) << ran.describe();
        EXPECT_EQ(ran.status, 0) << strsignal(signal) << ran.describe();
        EXPECT_TRUE(contains(ran.out, ASKSAVE)) << strsignal(signal) << ran.describe();
    }
}

}  // namespace
