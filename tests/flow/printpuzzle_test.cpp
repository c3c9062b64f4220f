// The puzzle named to the print program: the file that holds the puzzle the
// screen shows, so that it can print the puzzle from its clues.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "fixtures.h"

namespace {

struct Shown {
    const char* name;
    std::vector<std::string> args;  // after the print option
    std::string script;             // up to the print question
    const char* puzzle;             // TOV_PUZZLE as the print program finds it ("" when it never runs)
    int status = 0;
};

void PrintTo(const Shown& c, std::ostream* os) { *os << c.name; }

class NamesThePuzzle : public testing::TestWithParam<Shown> {};

TEST_P(NamesThePuzzle, ThatTheScreenShows)
{
    const Shown& c = GetParam();
    TovDir dir;
    mkdir(dir.at("bin").c_str(), 0755);
    mkdir(dir.at("games").c_str(), 0755);
    dir.write("bin/printer", "#!/bin/sh\nprintf '%s' \"${TOV_PUZZLE-(unset)}\" > puzzle.txt\n");
    chmod(dir.at("bin/printer").c_str(), 0755);
    dir.write("cup.dat", CUP_DAT);
    dir.write("cup.num", CUP_NUM);
    dir.write("鳥.dat", CUP_DAT);
    dir.write("games/beside.dat", CUP_DAT);
    dir.write("games/beside.gam", "beside.dat\r\n  6,  3\r\n5a50\r\n9560\r\n0400\r\nsample\r\n");
    dir.write("games/lost.gam", "lost.dat\r\n  6,  3\r\n5a50\r\n9560\r\n0400\r\nsample\r\n");
    std::vector<std::string> args{"-pprinter"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // A name inherited from whatever started tov never reaches the printer.
    TovResult r = dir.run(args, c.script + "key y\n",
                          {{"PATH", dir.at("bin") + ":/usr/bin:/bin"}, {"TOV_PUZZLE", "stale.dat"}});
    EXPECT_EQ(r.status, c.status) << r.describe();
    EXPECT_EQ(dir.read("puzzle.txt"), c.puzzle);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, NamesThePuzzle,
    testing::Values(Shown{"PlayedPicture", {"cup.dat"}, endnosave(), "cup.dat"},
                    Shown{"PlayedClueFile", {"cup.num"}, endnosave(), "cup.num"},
                    Shown{"PlayedJapaneseName", {"鳥.dat"}, endnosave(), "鳥.dat"},
                    Shown{"SavedGameItsPuzzleBesideIt", {"games/beside.gam"}, endnosave(), "games/beside.dat"},
                    // A game without its puzzle ends before it is played or printed.
                    Shown{"SavedGameWithoutItsPuzzle", {"games/lost.gam"}, endnosave(), "", 1},
                    Shown{"EditedAndSaved", {"-e", "cup.dat"}, clickcell(2, 2) + endandsave(), "cup.dat"},
                    Shown{"EditedUnsaved", {"-e", "cup.dat"}, clickcell(2, 2) + endnosave(), "(unset)"},
                    Shown{"NewSaved", {"-n", "bird"}, "line 2\nline 2\n" + clickcell(0, 0) + endandsave(), "bird.dat"},
                    Shown{"NewSavedUnderATypedName", {"-n"},
                          "line 2\nline 2\n" + endandsave() + "line nest\nline me\n", "nest.dat"},
                    Shown{"NewUnsaved", {"-n", "bird"}, "line 2\nline 2\n" + endnosave(), "(unset)"},
                    // A picture under a saved game's name would be read as a saved game.
                    Shown{"NewSavedUnderAnotherKindsName", {"-n", "bird.gam"}, "line 2\nline 2\n" + endandsave(),
                          "(unset)"}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
