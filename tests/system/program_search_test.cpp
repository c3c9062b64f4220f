// Finding a program as execvp finds it, and why none is found.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "support/temp_dir_fixture.h"
#include "system/program_search.h"

namespace {

class ProgramSearch : public TempDirFixture {
protected:
    void SetUp() override
    {
        TempDirFixture::SetUp();
        const char* search = std::getenv("PATH");
        had_path = search != nullptr;
        old_path = search ? search : "";
        ASSERT_NE(getcwd(old_cwd, sizeof old_cwd), nullptr);
        std::filesystem::create_directories(dir / "one");
        std::filesystem::create_directories(dir / "two");
        std::filesystem::create_directories(dir / "here");
        std::filesystem::create_directories(dir / "two/folder");
        program("one/plain", false);
        program("two/plain", true);
        program("one/locked", false);
        program("here/local", true);
        ASSERT_EQ(chdir((dir / "here").c_str()), 0);
    }
    void TearDown() override
    {
        EXPECT_EQ(chdir(old_cwd), 0);
        if (had_path)
            setenv("PATH", old_path.c_str(), 1);
        else
            unsetenv("PATH");
        TempDirFixture::TearDown();
    }
    void program(const std::string& name, bool runnable)
    {
        write_file((dir / name), "#!/bin/sh\n");
        ASSERT_EQ(chmod((dir / name).c_str(), runnable ? 0755 : 0644), 0);
    }

    bool had_path = false;
    std::string old_path;
    char old_cwd[4096] = {};
};

TEST_F(ProgramSearch, FindsTheFirstProgramAlongThePathOrSaysWhyNone)
{
    struct Case {
        const char* name;
        std::string path;   // PATH
        std::string found;  // relative to the scratch folder, or "" for none
        int error;
    };
    const std::string one = (dir / "one"), two = (dir / "two");
    const Case cases[] = {
        {"plain", one + ":" + two, "two/plain", 0},  // a file that cannot run is passed over
        {"locked", one + ":" + two, "", EACCES},      // found, but it cannot run
        {"missing", one + ":" + two, "", ENOENT},
        {"folder", two, "", EACCES},                  // a folder is no program
        {"local", one, "", ENOENT},                   // the current folder only when the path names it
        {"local", one + "::" + two, "./local", 0},    // an empty entry names it
        {"local", one + ":", "./local", 0},
        {"", one, "", ENOENT},
    };
    for (const Case& c : cases) {
        setenv("PATH", c.path.c_str(), 1);
        const plat::FoundProgram got = plat::find_program(c.name);
        const std::string want =
            c.found.empty() ? "" : c.found.starts_with("./") ? c.found : (dir / c.found);
        EXPECT_EQ(got.path, want) << c.name << " along " << c.path;
        EXPECT_EQ(got.error, c.error) << c.name << " along " << c.path;
    }
}

TEST_F(ProgramSearch, ANameWithASlashIsTakenAsItStands)
{
    setenv("PATH", (dir / "two").c_str(), 1);
    struct Case {
        std::string name;
        int error;
    };
    const Case cases[] = {
        {(dir / "two/plain"), 0}, {(dir / "one/plain"), EACCES}, {(dir / "one/missing"), ENOENT}, {"./local", 0},
        {"../two/plain", 0},    {"local/", ENOTDIR},
    };
    for (const Case& c : cases) {
        const plat::FoundProgram got = plat::find_program(c.name);
        EXPECT_EQ(got.error, c.error) << c.name;
        EXPECT_EQ(got.path, c.error == 0 ? c.name : "") << c.name;
    }
}

}  // namespace
