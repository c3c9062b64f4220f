// After the save question: a save that fails, or a file the user does not
// want replaced, asks for another name; the drawing is saved under it, or
// the user gives up with an empty answer, and no file that stood is harmed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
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

// A folder as deep as a path may go and still name the picture in it:
// "F/cup.dat" is the longest path the system takes, so the temporary file
// beside it ("F/.tov-XXXXXX") has a name too long for any user, root too.
// Made and read through descriptors, as the test's own absolute paths are
// longer still. Returns F, relative to `dir`.
std::string deepestfolder(const TovDir& dir, int& folder)
{
    const std::size_t length = PATH_MAX - 1 - std::string("/cup.dat").size();
    std::string path;
    folder = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (folder >= 0 && path.size() < length) {
        std::size_t room = length - path.size() - (path.empty() ? 0 : 1);
        std::string name(std::min<std::size_t>(room, NAME_MAX - 1), 'd');
        path += (path.empty() ? "" : "/") + name;
        const int inside = mkdirat(folder, name.c_str(), 0755) == 0
                               ? openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                               : -1;
        close(folder);
        folder = inside;
    }
    return path;
}

std::string readat(int folder, const char* name)
{
    std::string bytes;
    const int fd = openat(folder, name, O_RDONLY | O_CLOEXEC);
    char chunk[256];
    for (ssize_t n; fd >= 0 && (n = read(fd, chunk, sizeof chunk)) > 0;)
        bytes.append(chunk, static_cast<std::size_t>(n));
    if (fd >= 0)
        close(fd);
    return bytes;
}

TEST(Saving, AFailedSaveInEditModeAsksForAnotherName)
{
    TovDir dir;
    int folder = -1;
    const std::string deep = deepestfolder(dir, folder);
    ASSERT_GE(folder, 0) << "cannot make a folder " << deep.size() << " bytes deep";
    const int fd = openat(folder, "cup.dat", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, CUP_DAT.data(), CUP_DAT.size()), static_cast<ssize_t>(CUP_DAT.size()));
    close(fd);
    TovResult r = dir.run({"-e", deep + "/cup"}, clickcell(0, 0) + endandsave() + "line cup\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.out, cannotwrite(deep + "/cup.dat", "File name too long") + ASKNAME + "cup\n"));
    EXPECT_EQ(dir.read("cup.dat"), "cup.dat\r\n  6,  3\r\n1050\r\n1540\r\n0500\r\nsample\r\n");
    EXPECT_EQ(readat(folder, "cup.dat"), CUP_DAT);
    close(folder);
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
