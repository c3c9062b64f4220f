// The print step: the cells blanked and the screen handed to the print
// program, which runs in the program's place.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "fixtures.h"
#include "system/png.h"

namespace {

// A stand-in print program on PATH: it records its arguments and the screen
// it was handed, and ends with a status of its own.
class Print : public ::testing::Test {
protected:
    void SetUp() override
    {
        mkdir(dir.at("bin").c_str(), 0755);
        dir.write("bin/printer", "#!/bin/sh\necho \"ran with $# arguments\" > ran.txt\ncp \"$TOV_SCREEN\" printed.png\nexit 7\n");
        chmod(dir.at("bin/printer").c_str(), 0755);
        dir.write("cup.dat", CUP_DAT);
        env["PATH"] = dir.at("bin") + ":/usr/bin:/bin";
    }
    plat::ScreenImage printed() const
    {
        plat::ScreenImage s;
        std::string error;
        if (!plat::read_screen_png(dir.at("printed.png"), s, error))
            ADD_FAILURE() << error;
        return s;
    }

    TovDir dir;
    std::map<std::string, std::string> env;
};

TEST_F(Print, YesHandsTheBlankedPuzzleToThePrintProgram)
{
    TovResult r = dir.run({"-pprinter", "cup.dat"}, clickcell(0, 0) + endnosave() + "key y\n", env);
    EXPECT_EQ(r.status, 7);  // the print program's own
    EXPECT_EQ(dir.read("ran.txt"), "ran with 0 arguments\n");
    EXPECT_TRUE(contains(r.out, ASKSAVE + ASKPRINT));
    plat::ScreenImage s = printed();
    EXPECT_EQ(s.at(4, 4), 0);         // the filled cell is blanked
    EXPECT_EQ(s.at(1, 4), 1);         // the grid stays
    EXPECT_EQ(s.at(56 + 3, 1), 7);    // and the clues
    EXPECT_EQ(s.palette[1], (plat::Level{0, 0, 8}));  // as the save question dimmed them
    EXPECT_EQ(dir.read("screen.png"), dir.read("printed.png"));
}

TEST_F(Print, ThePrintArgumentIsTheOneThatCarriedTheOption)
{
    TovResult r = dir.run({"-Pprinter", "-e", "cup"}, endandsave() + "key Y\n", env);
    EXPECT_EQ(r.status, 7);
    EXPECT_TRUE(dir.exists("ran.txt"));
    EXPECT_EQ(dir.read("cup.dat"), CUP_DAT);  // saved before printing
}

TEST_F(Print, AnyKeyButYDeclines)
{
    for (std::string key : {"n", "enter", "esc"}) {
        TovResult r = dir.run({"-pprinter", "cup.dat"}, endnosave() + "key " + key + "\n", env);
        EXPECT_EQ(r.status, 0) << key;
        EXPECT_FALSE(dir.exists("ran.txt")) << key;
    }
}

TEST_F(Print, ABarePrintOptionBlanksTheCellsAndPrintsNothing)
{
    TovResult r = dir.run({"-n", "-p", "pic"}, "line 1\nline 1\n" + clickcell(0, 0) + endnosave() + "key y\n", env);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir.screen().at(4, 4), 0);
    EXPECT_FALSE(dir.exists("ran.txt"));
}

TEST_F(Print, APrintProgramThatCannotStartIsReportedWithTheReason)
{
    dir.write("bin/locked", "#!/bin/sh\nexit 7\n");
    chmod(dir.at("bin/locked").c_str(), 0644);
    const struct {
        const char* program;
        const char* reason;
    } cases[] = {{"nosuchprinter", "No such file or directory"}, {"locked", "Permission denied"}};
    for (const auto& c : cases) {
        TovResult r = dir.run({std::string("-p") + c.program, "cup.dat"}, endnosave() + "key y\n", env);
        EXPECT_EQ(r.status, 1) << c.program;
        EXPECT_TRUE(contains(r.out, "印刷プログラム " + std::string(c.program) + " を起動できませんでした.\n" + c.reason +
                                        "\n"))
            << r.out;
    }
}

TEST_F(Print, TheCurrentDirectoryIsNotSearched)
{
    dir.write("localprinter", "#!/bin/sh\ntouch ran.txt\n");
    chmod(dir.at("localprinter").c_str(), 0755);
    TovResult r = dir.run({"-plocalprinter", "cup.dat"}, endnosave() + "key y\n", env);
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(dir.exists("ran.txt"));
    r = dir.run({"-p./localprinter", "cup.dat"}, endnosave() + "key y\n", env);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(dir.exists("ran.txt"));
}

}  // namespace

// A TOV_SCREEN naming the puzzle is not written; the print program gets the
// screen in a file of its own all the same.
TEST_F(Print, AScreenThatWouldReplaceThePuzzleIsHandedOverInAFileOfItsOwn)
{
    std::map<std::string, std::string> named = env;
    named["TOV_SCREEN"] = "cup.dat";
    TovResult r = dir.run({"-pprinter", "cup.dat"}, clickcell(0, 0) + endnosave() + "key y\n", named);
    EXPECT_EQ(r.status, 7) << r.describe();
    EXPECT_TRUE(contains(r.err, "tov: cannot write the screen: cup.dat: the run reads this file\n")) << r.err;
    EXPECT_EQ(dir.read("cup.dat"), CUP_DAT);
    EXPECT_EQ(printed().at(4, 4), 0);
}

// With TOV_SCREEN unset, the screen goes over in a private file of TMPDIR,
// or of /tmp when TMPDIR cannot take one; the file goes once the print
// program is done.
TEST_F(Print, TheScreensOwnFileFallsBackToTmp)
{
    for (const std::string& tmpdir : {dir.at("gone"), dir.at("cup.dat")}) {
        std::map<std::string, std::string> unnamed = env;
        unnamed["TOV_SCREEN"] = "";
        unnamed["TMPDIR"] = tmpdir;
        dir.write("bin/printer", "#!/bin/sh\necho \"$TOV_SCREEN\" > screen-name.txt\ncp \"$TOV_SCREEN\" printed.png\nexit 7\n");
        TovResult r = dir.run({"-pprinter", "cup.dat"}, clickcell(0, 0) + endnosave() + "key y\n", unnamed);
        EXPECT_EQ(r.status, 7) << tmpdir << r.describe();
        EXPECT_EQ(r.err, "") << tmpdir << r.describe();
        const std::string name = dir.read("screen-name.txt");
        EXPECT_TRUE(name.starts_with("/tmp/tov-screen-")) << name;
        EXPECT_FALSE(exists(name.substr(0, name.size() - 1))) << name << " was left behind";
        EXPECT_EQ(printed().at(4, 4), 0);
    }
}
