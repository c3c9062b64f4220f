// Input scripts read from files: a line at a time as they are used, however
// long, and told with the system's reason when they cannot be read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "support/machine_fixture.h"
#include "platform/input_script.h"
#include "screen/mouse.h"

using namespace screen;

namespace {

std::string error_of(const std::string& path)
{
    std::string error;
    auto host = plat::make_headless_host(path, error);
    // The marker "a host" lets one string comparison cover both outcomes: success gives the
    // marker, failure the message. The host itself is destroyed on return, so no script stays open
    // between cases.
    return host ? "a host" : error;
}

std::string write_temp(const std::string& name, const std::string& bytes)
{
    const std::string path = testing::TempDir() + name;
    // The stream is a temporary, destroyed at the end of this statement. The bytes are therefore
    // flushed and the file closed before a caller opens the path.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(ScriptFile, ScriptsThatCannotBeReadAreToldWithTheSystemsReason)
{
    const std::string dir = testing::TempDir();
    const std::string missing = dir + "no-such.script";
    // A directory and /proc/self/mem can be opened but not read, so they cover the reason given by
    // a failed read, where the missing file covers a failed open.
    const struct {
        std::string path;
        std::string error;
    } cases[] = {
        {dir, "cannot read the input script " + dir + ": Is a directory"},
        {missing, "cannot read the input script " + missing + ": No such file or directory"},
        {"/proc/self/mem", "cannot read the input script /proc/self/mem: Input/output error"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(error_of(c.path), c.error);
}

TEST(ScriptFile, LinesLongerThanTheLimitAreTold)
{
    // "type " takes 5 bytes, so the line is exactly SCRIPT_LINE_MAX bytes without its newline: the
    // limit itself is still accepted.
    const std::string longest = "type " + std::string(plat::SCRIPT_LINE_MAX - 5, 'a');
    EXPECT_EQ(error_of(write_temp("longest.script", longest + "\nclick 1 1\n")), "a host");
    // One more "a" passes the limit by a single byte. The short line before it makes the message
    // prove its line count.
    const std::string longer = write_temp("longer.script", "click 1 1\n" + longest + "a\n");
    EXPECT_EQ(error_of(longer), "input script " + longer + ", line 2: longer than 65536 bytes");
    // This device gives neither a newline nor an end, so the call returns only if the limit is
    // applied while the line is being read.
    EXPECT_EQ(error_of("/dev/zero"), "input script /dev/zero, line 1: longer than 65536 bytes")
        << "a line that never ends";
}

TEST(ScriptFile, ABadLineAnywhereIsToldBeforeAnyEventIsUsed)
{
    std::string script;
    for (int i = 0; i < 5000; ++i)
        script += "click 4 4\n";
    const std::string path = write_temp("bad-at-the-end.script", script + "jump 1 1\n");
    EXPECT_EQ(error_of(path), "input script " + path + ", line 5001: unknown event \"jump\"");
}

// A script that cannot be read twice (a pipe): its lines are checked as they
// are reached, and a bad one ends the program with status 1.
TEST(ScriptFile, ABadLineInAPipeEndsTheProgramWhenReached)
{
    EXPECT_EXIT(
        {
            int fds[2];
            if (pipe(fds) != 0)
                std::abort();
            const std::string script = "click 8 8\njump\n";
            if (write(fds[1], script.data(), script.size()) != static_cast<ssize_t>(script.size()))
                std::abort();
            close(fds[1]);
            std::string error;
            auto host = plat::make_headless_host("/dev/fd/" + std::to_string(fds[0]), error);
            if (!host) {
                // The text printed here could match the expected pattern too. Status 2 is what
                // makes the test fail when the script is refused at the start instead of at its
                // second line.
                std::fprintf(stderr, "no host: %s\n", error.c_str());
                std::exit(2);
            }
            plat::set_host(std::move(host));
            for (;;) {
                mousex();
                mousey();
                leftup();
                rightup();
            }
        },
        testing::ExitedWithCode(1), "input script /dev/fd/[0-9]+, line 2: unknown event \"jump\"");
}

// Gives `lines` copies of one line, a piece at a time, and cannot go back.
class ManyLines final : public plat::ScriptSource {
public:
    // left_ is worked out from line_, not from the parameter, which has been moved from by then.
    // This relies on line_ being declared before left_, since members are initialised in that
    // order.
    ManyLines(std::string line, long lines) : line_(std::move(line)), left_(lines * static_cast<long>(line_.size())) {}
    long read(char* into, std::size_t room, std::string&) override
    {
        const long n = std::min(static_cast<long>(room), left_);
        // Counting on from given_ lets a line be split between two reads. With a 10-byte line and
        // 13 bytes given, the next byte is number 3 of the line. Once left_ is 0 nothing is copied
        // and 0 is returned.
        for (long i = 0; i < n; ++i)
            into[i] = line_[(given_ + i) % line_.size()];
        given_ += n;
        left_ -= n;
        return n;
    }
    bool rewind() override { return false; }
    long given() const { return given_; }

private:
    std::string line_;
    long left_;
    long given_ = 0;
};

TEST(ScriptFile, AMillionClicksAreReadAsTheyAreUsed)
{
    const std::string line = "click 5 7\n";
    constexpr long CLICKS = 1000000;
    auto source = std::make_unique<ManyLines>(line, CLICKS);
    // Taken before the pointer is moved: the move hands over ownership but leaves the object at
    // its address, so its count can still be watched.
    const ManyLines& given = *source;
    plat::ScriptReader reader(std::move(source));
    std::string error;
    ASSERT_TRUE(reader.start(error)) << error;
    long events = 0;
    long ahead = 0;  // the most read beyond the line in use
    for (const plat::ScriptEvent* e = reader.peek(); e; e = reader.peek()) {
        ASSERT_EQ(e->line, events / 3 + 1);
        ahead = std::max(ahead, given.given() - e->line * static_cast<long>(line.size()));
        ++events;
        reader.pop();
    }
    // peek() gives null at the end, so the error is checked separately to tell a full read from
    // one cut short.
    EXPECT_EQ(reader.error(), "");
    EXPECT_EQ(events, 3 * CLICKS);
    EXPECT_LE(ahead, 65536);
}

}  // namespace
