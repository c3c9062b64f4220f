// Files that cannot be read or written, and names too long to keep: each is
// refused with its message and status 1, and nothing is written.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "fixtures.h"

namespace {

struct Refusal {
    std::vector<std::string> args;
    std::string file, bytes;  // a file placed first, when named
    std::string message;
    std::string puzzle = "";  // a second file, big.dat, holds BIG when set
};

const std::string BIG = "big.dat\r\n 81,  3\r\n";
const Refusal refusals[] = {
    {{"missing.dat"}, "", "", "ファイル missing.dat が開けません.\n"},
    {{"missing.gam"}, "", "", "ファイル missing.gam が開けません.\n"},
    {{"missing.num"}, "", "", "ファイル missing.num が開けません.\n"},
    {{"-e", "missing"}, "", "", "ファイル missing.dat が開けません.\n"},
    {{"big.dat"}, "big.dat", BIG, "ファイル big.dat の盤面の大きさが不正です.\n"},
    {{"-e", "big"}, "big.dat", BIG, "ファイル big.dat の盤面の大きさが不正です.\n"},
    {{"big.num"}, "big.num", "big.num\r\n  2, -1\r\n", "ファイル big.num の盤面の大きさが不正です.\n"},
    {{"big.gam"}, "big.gam", "big.dat\r\n  2,200\r\n", "ファイル big.gam の盤面の大きさが不正です.\n"},
    {{"neg.num"}, "neg.num", "neg.num\r\n  1,  1\r\n-3 0\r\n1 0\r\nme\r\n", "ファイル neg.num の手がかり数字が不正です.\n"},
    // The puzzle a saved game names is refused like the saved game itself.
    {{"a.gam"}, "a.gam", "big.dat\r\n  1,  1\r\n00\r\nme\r\n", "ファイル big.dat の盤面の大きさが不正です.\n", BIG},
};

TEST(Refusals, UnreadableFilesEndTheProgramWithTheirMessage)
{
    for (const Refusal& f : refusals) {
        TovDir dir;
        std::vector<std::string> placed;
        if (!f.file.empty()) {
            dir.write(f.file, f.bytes);
            placed.push_back(f.file);
        }
        if (!f.puzzle.empty()) {
            dir.write("big.dat", f.puzzle);
            placed.push_back("big.dat");  // sorts after a.gam
        }
        TovResult r = dir.run(f.args, endandsave());
        EXPECT_EQ(r.status, 1) << f.args[0];
        EXPECT_TRUE(contains(r.out, f.message)) << f.args[0] << "\n" << r.out;
        EXPECT_EQ(dir.files(), placed);
    }
}

TEST(Refusals, ASaveThatFailsSaysWhyAndLeavesWhatWasThere)
{
    TovDir dir;
    TovResult r = dir.run({"-n", "nodir/pic"}, "line 1\nline 1\n" + endandsave());
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.out, "ファイル nodir/pic.dat に記録できませんでした.\nNo such file or directory\n"));

    mkdir(dir.at("pic.dat").c_str(), 0755);  // a directory stands where the file would go
    dir.write("pic.dat/keep", "kept");
    r = dir.run({"-n", "pic"}, "line 1\nline 1\n" + endandsave());
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.out, "ファイル pic.dat に記録できませんでした.\n"));
    EXPECT_EQ(dir.read("pic.dat/keep"), "kept");
    EXPECT_EQ(dir.files(), std::vector<std::string>{"pic.dat"});
}

TEST(Refusals, NamesLongerThanTheProgramKeepsAreRefusedBeforeAnything)
{
    const std::string TOOLONG = "ファイル名が長すぎます.\n";
    struct Case {
        std::vector<std::string> args;
        bool refused;
    };
    const std::string kept = std::string(4091, 'a') + ".dat";  // 4095 bytes
    const Case cases[] = {
        {{"-n", std::string(4092, 'a')}, true},  // with ".dat" 4096
        {{"-e", std::string(4092, 'a')}, true},
        {{std::string(4092, 'a') + ".dat"}, true},
        {{"-p" + std::string(4096, 'a'), "-n", "pic"}, true},
        {{kept}, false},  // kept, but no such file can be opened
    };
    for (const Case& c : cases) {
        TovDir dir;
        TovResult r = dir.run(c.args, "line 1\nline 1\n" + endandsave());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(contains(r.out, TOOLONG), c.refused) << c.args[0].size();
        EXPECT_TRUE(dir.files().empty());
    }
}

TEST(Refusals, NamesThatWouldLoseTheWorkAreRefusedBeforeAnythingIsDrawn)
{
    struct Case {
        std::vector<std::string> args;
        std::string file;  // placed first, holding the cup, when named
        std::string message;
    };
    const Case cases[] = {
        // Written back as a picture, a clue file would lose its clues and a
        // saved game its marks.
        {{"-e", "cup.num"}, "cup.num", "ファイル cup.num は絵のファイルではありません.\n"},
        {{"-e", "cup.gam"}, "cup.gam", "ファイル cup.gam は絵のファイルではありません.\n"},
        {{"-e", "update.gam"}, "update.gam", "ファイル update.gam は絵のファイルではありません.\n"},  // a clue file by name
        {{"-e", "DATA.dat"}, "DATA.dat", "ファイル DATA.dat は絵のファイルではありません.\n"},      // a saved game by name
        // No title of these names reads back, neither whole nor without
        // the folders.
        {{"-n", "a\nb"}, "", "ファイル名 a\\x0ab.dat は使えません.\n"},  // control bytes shown as escapes
        {{"-n", "my cup"}, "", "ファイル名 my cup.dat は使えません.\n"},
        {{"-n", "My Puzzles/my cup"}, "", "ファイル名 My Puzzles/my cup.dat は使えません.\n"},
        {{"-n", "tab\t"}, "", "ファイル名 tab\\x09.dat は使えません.\n"},
        {{"-e", "my cup"}, "my cup.dat", "ファイル名 my cup.dat は使えません.\n"},
    };
    for (const Case& c : cases) {
        TovDir dir;
        std::vector<std::string> placed;
        if (!c.file.empty()) {
            dir.write(c.file, CUP_DAT);
            placed.push_back(c.file);
        }
        TovResult r = dir.run(c.args, "line 1\nline 1\n" + endandsave() + "line pic\nline me\n");
        EXPECT_EQ(r.status, 1) << c.args[1];
        EXPECT_EQ(r.out, BANNER + c.message) << c.args[1];
        EXPECT_EQ(dir.files(), placed) << c.args[1];
        for (const std::string& name : placed)
            EXPECT_EQ(dir.read(name), CUP_DAT) << c.args[1];
        EXPECT_EQ(dir.screen().at(0, 0), 0) << c.args[1] << ": the grid was drawn";
    }
}

}  // namespace
