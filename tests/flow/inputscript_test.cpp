// Input scripts that cannot be used: tov says why, on standard error, and
// ends with status 1 before it draws or writes anything.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "fixtures.h"

namespace {

// Runs tov with input scripts or dump targets it cannot use, and compares standard error in full.
// An unusable script must stop the run before any output or file, even when its first lines are
// good. A dump that fails is only reported, and the run goes on to its normal end. Both tests
// finish by listing the folder, which shows that nothing was added or replaced.
TEST(InputScriptFile, AScriptThatCannotBeReadOrHasABadLineIsToldAlone)
{
    TovDir dir;
    const std::string folder = dir.at("scripts");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    // Two good answers come first, so an empty output shows that the whole script is checked
    // before its first line is played.
    dir.write("long.script", "line 1\nline 1\ntype " + std::string(70000, 'a') + "\n");
    dir.write("bad.script", "line 1\nhop 3 4\n");
    // The length 7 is given because a plain literal would end at the NUL.
    dir.write("nul.script", std::string("key c\0\n", 7));
    // /dev/zero never ends and holds no line feed, so that case finishes only if reading stops at
    // the limit.
    const struct {
        std::string script;
        std::string told;
    } cases[] = {
        {folder, "tov: cannot read the input script " + folder + ": Is a directory\n"},
        {"/dev/zero", "tov: input script /dev/zero, line 1: longer than 65536 bytes\n"},
        {dir.at("long.script"), "tov: input script " + dir.at("long.script") + ", line 3: longer than 65536 bytes\n"},
        {dir.at("missing.script"), "tov: cannot read the input script " + dir.at("missing.script") +
                                       ": No such file or directory\n"},
        {dir.at("bad.script"), "tov: input script " + dir.at("bad.script") + ", line 2: unknown event \"hop\"\n"},
        {dir.at("nul.script"), "tov: input script " + dir.at("nul.script") +
                                   ", line 1: expected one character, enter, esc, bs, tab, space, ctrl-c or 0xNN, "
                                   "not \"c\\x00\"\n"},
    };
    for (const auto& c : cases) {
        TovResult r = dir.run({"-n", "pic"}, "", {{"TOV_INPUT", c.script}});
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_EQ(r.out, "") << c.script;  // the script's fault alone, no graphics error
        EXPECT_EQ(r.err, c.told);
        // The list has no pic.dat.
        EXPECT_EQ(dir.files(), (std::vector<std::string>{"bad.script", "long.script", "nul.script", "scripts"}));
    }
}

TEST(InputScriptFile, ADumpOverAFolderSaysItIsAFolder)
{
    TovDir dir;
    dir.write("cup.dat", CUP_DAT);
    ASSERT_EQ(mkdir(dir.at("shots").c_str(), 0755), 0);
    // "/" is a mount point, which a rename calls busy.
    TovResult r = dir.run({"-e", "cup.dat"}, "text /\nscreen /\ntext shots\n" + endnosave());
    // Three failed dumps leave the status at 0.
    EXPECT_EQ(r.status, 0) << r.describe();
    EXPECT_EQ(r.err, "tov: cannot write the text screen: /: Is a directory\n"
                     "tov: cannot write the screen: /: Is a directory\n"
                     "tov: cannot write the text screen: shots: Is a directory\n");
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"cup.dat", "shots"}));
}

}  // namespace
