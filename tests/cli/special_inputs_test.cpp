// An input that is no regular file (a FIFO with nobody writing, a folder, a
// device) is refused at once by every program that reads puzzles, instead
// of blocking on it or reading it as an empty file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program.h"
#include "support/temp_dir.h"

namespace {

struct Case {
    std::string program;  // its path; empty when it is not built, a failure
    std::vector<std::string> args;
    std::string input;  // the file refused, as the message names it
};

TEST(SpecialInputs, EveryReaderRefusesWhatIsNoRegularFile)
{
    TempDir dir;
    // Each kind of name is made for every extension a program reads.
    const std::vector<std::string> extensions{"non", "xml", "png", "dat", "num", "taai"};
    for (const std::string& ext : extensions) {
        ASSERT_EQ(mkfifo((dir / ("fifo." + ext)).c_str(), 0600), 0);
        std::filesystem::create_directory(dir / ("folder." + ext));
    }
    struct Kind {
        std::string prefix;
        std::string reason;
    };
    const std::vector<Kind> kinds{{"fifo.", "a FIFO, not a regular file"}, {"folder.", "Is a directory"}};
    for (const Kind& kind : kinds) {
        const std::vector<Case> cases{
            {TOVCONV_PROGRAM, {kind.prefix + "non", "out.xml"}, kind.prefix + "non"},
            {TOVCONV_PROGRAM, {kind.prefix + "xml", "out.non"}, kind.prefix + "xml"},
            {TOVCONV_PROGRAM, {kind.prefix + "png", "out.non"}, kind.prefix + "png"},
            {TOVCONV_PROGRAM, {kind.prefix + "dat", "out.non"}, kind.prefix + "dat"},
            {TOVCONV_PROGRAM, {kind.prefix + "num", "out.non"}, kind.prefix + "num"},
            {TOVSOLVE_PROGRAM, {kind.prefix + "non"}, kind.prefix + "non"},
            {TOVSOLVE_PROGRAM, {kind.prefix + "dat"}, kind.prefix + "dat"},
            {TOVSOLVE_PROGRAM, {"--taai", kind.prefix + "taai"}, kind.prefix + "taai"},
            {TOVPRINT_PROGRAM, {"-o", "out.pdf", kind.prefix + "non"}, kind.prefix + "non"},
            {TOVPRINT_PROGRAM, {"-o", "out.pdf", kind.prefix + "num"}, kind.prefix + "num"},
            {TOVPRINT_PROGRAM, {"-o", "out.pdf", kind.prefix + "png"}, kind.prefix + "png"},
        };
        for (const Case& c : cases) {
            if (c.program.empty()) {
                ADD_FAILURE() << "the program reading " << c.input << " is not built";
                continue;
            }
            Command command;
            command.args = {c.program};
            command.args.insert(command.args.end(), c.args.begin(), c.args.end());
            command.env = {{"LANGUAGE", ""}, {"LC_ALL", "C"}};
            command.dir = dir.path;
            command.limit = std::chrono::seconds(10);
            Ran ran = run(command);
            ASSERT_FALSE(ran.timed_out) << ran.describe();
            EXPECT_EQ(ran.status, 1) << ran.describe();
            // A tov screen read by tovprint is told as "cannot read the screen: NAME: REASON".
            const bool screen = c.program == TOVPRINT_PROGRAM && c.input.ends_with(".png");
            const std::string told = (screen ? c.input + ": " : "cannot open " + c.input + ": ") + kind.reason;
            EXPECT_NE(ran.err.find(told), std::string::npos) << ran.describe();
            EXPECT_FALSE(dir.exists("out.xml") || dir.exists("out.non") || dir.exists("out.pdf")) << ran.describe();
        }
    }
}

TEST(SpecialInputs, ADeviceIsRefusedAsOne)
{
    if (std::string(TOVCONV_PROGRAM).empty())
        FAIL() << "tovconv is not built";
    TempDir dir;
    std::filesystem::create_symlink("/dev/null", dir / "null.non");
    Command command;
    command.args = {TOVCONV_PROGRAM, "null.non", "out.xml"};
    command.env = {{"LANGUAGE", ""}, {"LC_ALL", "C"}};
    command.dir = dir.path;
    command.limit = std::chrono::seconds(10);
    Ran ran = run(command);
    EXPECT_EQ(ran.status, 1) << ran.describe();
    EXPECT_EQ(ran.err, "tovconv: cannot open null.non: a device, not a regular file\n") << ran.describe();
}

// tov tells a puzzle it cannot read with its own message, whatever the
// reason, and ends.
TEST(SpecialInputs, TovRefusesAFifoPuzzle)
{
    if (std::string(TOV_PROGRAM).empty())
        FAIL() << "tov is not built";
    TempDir dir;
    ASSERT_EQ(mkfifo((dir / "fifo.dat").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder.num");
    for (std::string name : {"fifo.dat", "folder.num"}) {
        Command command;
        command.args = {TOV_PROGRAM, name};
        command.env = {{"TOV_INPUT", "/dev/null"}};
        command.dir = dir.path;
        command.limit = std::chrono::seconds(10);
        Ran ran = run(command);
        ASSERT_FALSE(ran.timed_out) << ran.describe();
        EXPECT_EQ(ran.status, 1) << ran.describe();
        EXPECT_NE(ran.out.find("ファイル " + name + " が開けません."), std::string::npos) << ran.describe();
    }
}

}  // namespace
