// After the save question: a save that fails, or a file the user does not
// want replaced, asks for another name; the drawing is saved under it, or
// the user gives up with an empty answer, and no file that stood is harmed.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "fixtures.h"

namespace {

const std::string ASKNAME = "ファイル名を入力してください(.dat不要) : ";
const std::string REPLACE = " は既にあります. 上書きしますか? (y/n)\n";

std::string cannotwrite(const std::string& name, const std::string& reason)
{
    return "ファイル " + name + " に記録できませんでした.\n" + reason + "\n";
}

// New mode's picture: 2 columns, 1 row, the second cell filled.
const std::string DRAWN = "line 1\nline 2\n" + clickcell(1, 0);
std::string drawnfile(const std::string& title) { return title + "\r\n  2,  1\r\n10\r\n\r\n"; }
// The cup's saved game of an untouched board.
std::string cupgame(const std::string& title)
{
    return title + "\r\n  6,  3\r\n0000\r\n0000\r\n0000\r\nsample\r\n";
}

using Files = std::vector<std::pair<std::string, std::string>>;

struct AfterSave {
    const char* what;
    std::vector<std::string> args;
    std::vector<std::string> dirs;  // made first
    Files placed;                   // then these files
    std::string before;             // the script before the save question
    std::string answers;            // the script after it
    std::string out;                // what follows the save question
    Files written;                  // files written or replaced, as they end
    int status = 0;
};

void check(const AfterSave& c)
{
    TovDir dir;
    std::set<std::string> top;
    auto first = [](const std::string& name) { return name.substr(0, name.find('/')); };
    for (const std::string& d : c.dirs) {
        mkdir(dir.at(d).c_str(), 0755);
        top.insert(first(d));
    }
    for (const auto& [name, bytes] : c.placed) {
        dir.write(name, bytes);
        top.insert(first(name));
    }
    TovResult r = dir.run(c.args, c.before + endandsave() + c.answers);
    EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.err;
    std::size_t asked = r.out.find(ASKSAVE);
    ASSERT_NE(asked, std::string::npos) << c.what << "\n" << r.out;
    EXPECT_EQ(r.out.substr(asked + ASKSAVE.size()), c.out) << c.what;
    for (const auto& [name, bytes] : c.written) {
        EXPECT_EQ(dir.read(name), bytes) << c.what << ": " << name;
        top.insert(first(name));
    }
    for (const auto& [name, bytes] : c.placed) {
        bool kept = std::none_of(c.written.begin(), c.written.end(), [&](const auto& w) { return w.first == name; });
        if (kept) {
            EXPECT_EQ(dir.read(name), bytes) << c.what << ": " << name << " was harmed";
        }
    }
    EXPECT_EQ(dir.files(), std::vector<std::string>(top.begin(), top.end())) << c.what;
}

TEST(Saving, AFailedSaveAsksForAnotherNameUntilOneIsSaved)
{
    const std::string longname(300, 'a');  // longer than the system takes for one name
    const AfterSave cases[] = {
        {"new mode, a missing folder", {"-n", "nodir/pic"}, {}, {}, DRAWN, "line pic\n",
         cannotwrite("nodir/pic.dat", "No such file or directory") + ASKNAME + "pic\n",
         {{"pic.dat", drawnfile("pic.dat")}}},
        {"new mode, a directory under the name", {"-n", "pic"}, {"pic.dat"}, {{"pic.dat/keep", "kept"}}, DRAWN,
         "line other\n", cannotwrite("pic.dat", "Is a directory") + ASKNAME + "other\n",
         {{"other.dat", drawnfile("other.dat")}}},
        {"new mode, the name asked again fails too", {"-n", "nodir/pic"}, {}, {}, DRAWN,
         "line " + longname + "\nline pic\n",
         cannotwrite("nodir/pic.dat", "No such file or directory") + ASKNAME + longname + "\n" +
             cannotwrite(longname + ".dat", "File name too long") + ASKNAME + "pic\n",
         {{"pic.dat", drawnfile("pic.dat")}}},
        {"new mode, a name asked again that no title can hold", {"-n", "nodir/pic"}, {"My Pics"}, {}, DRAWN,
         "line my pic\nline My Pics/pic\n",
         cannotwrite("nodir/pic.dat", "No such file or directory") + ASKNAME + "my pic\n" +
             "ファイル名 my pic.dat は使えません.\n" + ASKNAME + "My Pics/pic\n",
         {{"My Pics/pic.dat", drawnfile("pic.dat")}}},
        {"new mode, an empty answer gives up", {"-n", "pic"}, {"pic.dat"}, {{"pic.dat/keep", "kept"}}, DRAWN,
         "line\n", cannotwrite("pic.dat", "Is a directory") + ASKNAME + "\n", {}, 1},
        {"new mode, the name typed first is asked again", {"-n"}, {"pic.dat"}, {}, DRAWN,
         "line pic\nline me\nline pic2\n",
         ASKNAME + "pic\n著作者名を入力してください(漢字１８文字まで) : \n =>me\n" +
             cannotwrite("pic.dat", "Is a directory") + ASKNAME + "pic2\n",
         {{"pic2.dat", "pic2.dat\r\n  2,  1\r\n10\r\nme\r\n"}}},
        {"new mode, a name typed first that no title can hold", {"-n"}, {}, {}, DRAWN,
         "line my pic\nline me\nline pic\n",
         ASKNAME + "my pic\n著作者名を入力してください(漢字１８文字まで) : \n =>me\nファイル名 my pic.dat は使えません.\n" +
             ASKNAME + "pic\n",
         {{"pic.dat", "pic.dat\r\n  2,  1\r\n10\r\nme\r\n"}}},
        // Play mode keeps the puzzle's title and adds ".gam" to the name.
        {"play mode", {"cup.dat"}, {"cup.gam"}, {{"cup.dat", CUP_DAT}}, "", "line mine\n",
         cannotwrite("cup.gam", "Is a directory") + ASKNAME + "mine\n", {{"mine.gam", cupgame("cup.dat")}}},
        {"play mode, an empty answer gives up", {"cup.dat"}, {"cup.gam"}, {{"cup.dat", CUP_DAT}}, "", "",
         cannotwrite("cup.gam", "Is a directory") + ASKNAME, {}, 1},
    };
    for (const AfterSave& c : cases)
        check(c);
}

TEST(Saving, AFailedSaveInEditModeAsksForAnotherName)
{
    // Only a folder that cannot be written to fails edit mode's save of
    // the file it loaded, and such a folder does not stop root.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder";
    TovDir dir;
    mkdir(dir.at("ro").c_str(), 0755);
    dir.write("ro/cup.dat", CUP_DAT);
    chmod(dir.at("ro").c_str(), 0555);
    TovResult r = dir.run({"-e", "ro/cup"}, clickcell(0, 0) + endandsave() + "line cup\n");
    chmod(dir.at("ro").c_str(), 0755);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(contains(r.out, cannotwrite("ro/cup.dat", "Permission denied") + ASKNAME + "cup\n"));
    EXPECT_EQ(dir.read("cup.dat"), "cup.dat\r\n  6,  3\r\n1050\r\n1540\r\n0500\r\nsample\r\n");
    EXPECT_EQ(dir.read("ro/cup.dat"), CUP_DAT);
}

TEST(Saving, ReplacingAFileThisRunDidNotLoadIsAskedFirst)
{
    const std::string CUP_EDITED = "cup.dat\r\n  6,  3\r\n1050\r\n1540\r\n0500\r\nsample\r\n";
    const AfterSave cases[] = {
        {"y replaces", {"-n", "cup"}, {}, {{"cup.dat", CUP_DAT}}, DRAWN, "key y\n", "ファイル cup.dat" + REPLACE,
         {{"cup.dat", drawnfile("cup.dat")}}},
        {"Y replaces", {"-n", "cup"}, {}, {{"cup.dat", CUP_DAT}}, DRAWN, "key Y\n", "ファイル cup.dat" + REPLACE,
         {{"cup.dat", drawnfile("cup.dat")}}},
        {"n asks another name", {"-n", "cup"}, {}, {{"cup.dat", CUP_DAT}}, DRAWN, "key n\nline pic\n",
         "ファイル cup.dat" + REPLACE + ASKNAME + "pic\n", {{"pic.dat", drawnfile("pic.dat")}}},
        {"any other key asks another name", {"-n", "cup"}, {}, {{"cup.dat", CUP_DAT}}, DRAWN, "key enter\nline\n",
         "ファイル cup.dat" + REPLACE + ASKNAME + "\n", {}, 1},
        {"a typed name", {"-n"}, {}, {{"cup.dat", CUP_DAT}}, DRAWN, "line cup\nline me\nkey y\n",
         ASKNAME + "cup\n著作者名を入力してください(漢字１８文字まで) : \n =>me\nファイル cup.dat" + REPLACE,
         {{"cup.dat", "cup.dat\r\n  2,  1\r\n10\r\nme\r\n"}}},
        {"a name asked again", {"-n", "nodir/pic"}, {}, {{"cup.dat", CUP_DAT}}, DRAWN, "line cup\nkey n\nline pic\n",
         cannotwrite("nodir/pic.dat", "No such file or directory") + ASKNAME + "cup\nファイル cup.dat" + REPLACE +
             ASKNAME + "pic\n",
         {{"pic.dat", drawnfile("pic.dat")}}},
        // The file edit mode loaded, under any spelling, is its own.
        {"edit mode's own file", {"-e", "cup"}, {}, {{"cup.dat", CUP_DAT}}, clickcell(0, 0), "", "",
         {{"cup.dat", CUP_EDITED}}},
        {"edit mode's own file, spelt another way", {"-e", "./cup"}, {}, {{"cup.dat", CUP_DAT}}, clickcell(0, 0), "",
         "", {{"cup.dat", "./cup.dat\r\n  6,  3\r\n1050\r\n1540\r\n0500\r\nsample\r\n"}}},
        // Play mode's saved game replaces the last one of its puzzle.
        {"play mode's saved game", {"cup.dat"}, {}, {{"cup.dat", CUP_DAT}, {"cup.gam", "old"}}, "", "", "",
         {{"cup.gam", cupgame("cup.dat")}}},
        {"a name play mode is asked again", {"cup.dat"}, {"cup.gam"}, {{"cup.dat", CUP_DAT}, {"old.gam", "old"}}, "",
         "line old\nkey y\n", cannotwrite("cup.gam", "Is a directory") + ASKNAME + "old\nファイル old.gam" + REPLACE,
         {{"old.gam", cupgame("cup.dat")}}},
    };
    for (const AfterSave& c : cases)
        check(c);
}

}  // namespace
