// What the programs write never takes the place of a file the user keeps:
// a read-only file stays as it is, and nothing a run writes replaces a file
// the same run reads.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "support/program.h"
#include "support/temp_dir.h"
#include "support/tov_headless.h"

namespace {

const std::string BIN = std::string(TOV_BINARY_DIR) + "/bin/";
const std::string EXAMPLES = std::string(TOV_SOURCE_DIR) + "/examples/";

// The command as an ordinary user runs it: root may write any file, so a run
// as root is made as the unprivileged "nobody". Empty when it cannot be.
std::vector<std::string> as_ordinary_user(std::vector<std::string> args)
{
    if (geteuid() != 0)
        return args;
    if (access("/usr/bin/setpriv", X_OK) != 0)
        return {};
    std::vector<std::string> command{"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    command.insert(command.end(), args.begin(), args.end());
    return command;
}

}  // namespace

TEST(ReadOnlyOutput, EveryProgramRefusesToReplaceAFileTheUserMayNotWrite)
{
    TempDir dir;
    // The unprivileged user reads the inputs and writes in the folder.
    ASSERT_EQ(chmod(dir.path.c_str(), 0777), 0);
    write_file(dir / "bird.dat", read_file(EXAMPLES + "bird.dat"));
    write_file(dir / "bird.num", read_file(EXAMPLES + "bird.num"));
    const struct {
        std::vector<std::string> args;
        const char* output;
    } cases[] = {
        // -f: the file exists, and its replacement is what is refused.
        {{"tovconv", "-f", dir / "bird.dat", dir / "prot.non"}, "prot.non"},
        {{"tovgen", "-f", "-s", "5x5", "--seed", "1", dir / "prot.dat"}, "prot.dat"},
        {{"tovsolve", "-f", "-o", dir / "prot.num", dir / "bird.num"}, "prot.num"},
        {{"tovprint", "-f", "-o", dir / "prot.pdf", dir / "bird.dat"}, "prot.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        const std::string output = dir / c.output;
        write_file(output, "old\n");
        ASSERT_EQ(chmod(output.c_str(), 0444), 0);
        std::vector<std::string> args = c.args;
        args.front() = BIN + args.front();
        const std::vector<std::string> command = as_ordinary_user(args);
        if (command.empty())
            GTEST_SKIP() << "running as root without setpriv: no ordinary user to run as";
        Ran ran = run(command, {{"PATH", "/nonexistent"}});
        EXPECT_EQ(ran.status, 1) << ran.describe();
        EXPECT_TRUE(contains(ran.err, "cannot write ")) << ran.err;
        EXPECT_TRUE(contains(ran.err, output + ": Permission denied")) << ran.err;
        EXPECT_EQ(read_file(output), "old\n");
    }
}

// A dump that names the puzzle, its saved game's puzzle or the input script
// is not made; the run goes on, and its next dump is made.
TEST(Dumps, ADumpNeverReplacesAFileTheRunReads)
{
    const struct {
        const char* what;
        const char* puzzle;
        std::map<std::string, std::string> env;
        const char* script;
        const char* kept;
        const char* told;
    } cases[] = {
        {"TOV_SCREEN names the puzzle", "bird.dat", {{"TOV_SCREEN", "bird.dat"}}, "", "bird.dat",
         "tov: cannot write the screen: bird.dat: the run reads this file\n"},
        {"TOV_TEXT names the puzzle another way", "bird.num", {{"TOV_TEXT", "./bird.num"}}, "", "bird.num",
         "tov: cannot write the text screen: ./bird.num: the run reads this file\n"},
        {"a text line names the puzzle", "bird.dat", {}, "text bird.dat\n", "bird.dat",
         "tov: cannot write the text screen: bird.dat: the run reads this file\n"},
        {"a text line names the script", "bird.dat", {}, "text input.script\n", "input.script",
         "tov: cannot write the text screen: input.script: the run reads this file\n"},
        {"a screen line names the saved game's puzzle", "bird.gam", {}, "screen bird.dat\n", "bird.dat",
         "tov: cannot write the screen: bird.dat: the run reads this file\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TovDir dir;
        for (const char* name : {"bird.dat", "bird.num", "bird.gam"})
            dir.write(name, read_file(EXAMPLES + name));
        const std::string script = std::string(c.script) + "text after.txt\n";
        dir.write("input.script", script);
        const std::string kept = c.kept == std::string("input.script") ? script : dir.read(c.kept);
        TovResult ran = dir.run({c.puzzle}, script, c.env);
        EXPECT_TRUE(contains(ran.err, c.told)) << ran.describe();
        EXPECT_EQ(dir.read(c.kept), kept);
        EXPECT_TRUE(dir.exists("after.txt")) << ran.describe();
    }
}

TEST(Dumps, TovprintRefusesAnOutputThatIsItsInput)
{
    TovDir dir;
    dir.write("bird.num", read_file(EXAMPLES + "bird.num"));
    // A screen of tov's own to print.
    ASSERT_TRUE(dir.run({"bird.num"}, "").err.size() > 0);
    const std::string screen = dir.read("screen.png");
    ASSERT_FALSE(screen.empty());
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
    } cases[] = {
        {"the screen named", {"-o", "screen.png", "screen.png"}, {}},
        {"the screen tov hands over", {"-o", "./screen.png"}, {{"TOV_SCREEN", "screen.png"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args{BIN + "tovprint"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::map<std::string, std::string> env = c.env;
        env["PATH"] = "/nonexistent";
        const std::string output = c.args[1];
        const std::string before = dir.read(output);
        Ran ran = run(args, env, dir.path());
        EXPECT_EQ(ran.status, 1) << ran.describe();
        EXPECT_EQ(ran.out, "");
        EXPECT_TRUE(contains(ran.err, output + " is a file this run reads; it is not replaced")) << ran.err;
        EXPECT_EQ(dir.read(output), before);
    }
}

// tov's own save goes through the same writer: a read-only picture in edit
// mode is not saved, the reason is told, and the name asked again.
TEST(ReadOnlyOutput, TovSaysItCouldNotSaveAReadOnlyPictureAndWhy)
{
    TovDir dir;
    ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);
    const std::string picture = read_file(EXAMPLES + "bird.dat");
    dir.write("bird.dat", picture);
    ASSERT_EQ(chmod(dir.at("bird.dat").c_str(), 0444), 0);
    // The right button ends editing, "y" saves, an empty name gives up.
    dir.write("input.script", endandsave() + "line\n");
    Command command = dir.command({"-e", "bird"});
    command.args = as_ordinary_user(command.args);
    if (command.args.empty())
        GTEST_SKIP() << "running as root without setpriv: no ordinary user to run as";
    Ran ran = run(command);
    const std::string text = dir.read("text.txt");
    EXPECT_EQ(ran.status, 1) << ran.describe();
    EXPECT_TRUE(contains(text, "ファイル bird.dat に記録できませんでした.\nPermission denied\n")) << text;
    EXPECT_EQ(dir.read("bird.dat"), picture);
}
