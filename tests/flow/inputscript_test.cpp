// Input scripts that cannot be used: tov says why, on standard error, and
// ends with status 1 before it draws or writes anything.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "fixtures.h"

namespace {

TEST(InputScriptFile, AScriptThatCannotBeReadOrHasALineTooLongIsTold)
{
    TovDir dir;
    const std::string folder = dir.at("scripts");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    dir.write("long.script", "line 1\nline 1\ntype " + std::string(70000, 'a') + "\n");
    const struct {
        std::string script;
        std::string told;
    } cases[] = {
        {folder, "tov: cannot read the input script " + folder + ": Is a directory\n"},
        {"/dev/zero", "tov: input script /dev/zero, line 1: longer than 65536 bytes\n"},
        {dir.at("long.script"), "tov: input script " + dir.at("long.script") + ", line 3: longer than 65536 bytes\n"},
    };
    for (const auto& c : cases) {
        TovResult r = dir.run({"-n", "pic"}, "", {{"TOV_INPUT", c.script}});
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_EQ(r.out, "Graphics error!\n") << c.script;
        EXPECT_EQ(r.err, c.told);
        EXPECT_EQ(dir.files(), (std::vector<std::string>{"long.script", "scripts"}));
    }
}

}  // namespace
