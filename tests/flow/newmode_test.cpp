// New mode: the size asked, the picture drawn, its clues shown, the name and
// author asked when no name was given, the picture file written.
#include <gtest/gtest.h>

#include "fixtures.h"

namespace {

const std::string ASKROWS = "縦 マス数(最大目安30) :";
const std::string ASKCOLS = "横 マス数(最大目安50) :";
const std::string ASKNAME = "ファイル名を入力してください(.dat不要) : ";
const std::string ASKAUTHOR = "著作者名を入力してください(漢字１８文字まで) : \n =>";

TEST(NewMode, TypedNameAndAuthorWriteThePictureFile)
{
    TovDir dir;
    TovResult r = dir.run({"-n"}, "line 3\nline 6\n" + drawcup() + endandsave() + "line cup\nline sample\n");
    EXPECT_EQ(r.status, 0) << r.describe();
    EXPECT_EQ(dir.read("cup.dat"), CUP_DAT);
    EXPECT_EQ(r.out, BANNER + ASKROWS + "3\n" + ASKCOLS + "6\n" + ASKSAVE + ASKNAME + "cup\n" + ASKAUTHOR + "sample\n");
}

TEST(NewMode, ShowsTheCluesOfThePictureWhenEditingEnds)
{
    TovDir dir;
    TovResult r = dir.run({"-n", "cup"}, "line 3\nline 6\n" + drawcup() + endnosave());
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(dir.files().empty());
    plat::ScreenImage s = dir.screen();
    // Row 0 (2 2) right of the board from x = 56, column 0 (1) below it from y = 32.
    EXPECT_EQ(s.at(56 + 3, 1), 7);  // top bar of a centred 2
    EXPECT_EQ(s.at(64 + 3, 1), 7);
    EXPECT_EQ(s.at(72 + 3, 1), 0);  // no third number
    EXPECT_EQ(s.at(0 + 4, 32 + 7), 7);  // foot of a centred 1
    EXPECT_EQ(s.at(4, 4), 2);            // a filled cell
    EXPECT_EQ(s.at(20, 4), 0);           // an empty one
    EXPECT_EQ(s.palette[2], (plat::Level{0, 8, 0}));  // dimmed before the save question
    EXPECT_EQ(s.palette[7], (plat::Level{8, 8, 8}));
}

// The name as given and the file it becomes.
struct Naming {
    std::vector<std::string> args;
    std::string typedname;  // when asked
    std::string written;
    std::string title;
    std::string author;
};

const Naming namings[] = {
    {{"-n", "bird"}, "", "bird.dat", "bird.dat", ""},
    {{"-n", "bird.dat"}, "", "bird.dat", "bird.dat", ""},
    {{"-n", "bird.gam"}, "", "bird.gam", "bird.gam", ""},  // a picture file under that name
    {{"-n"}, "bird", "bird.dat", "bird.dat", "me"},
    {{"-n"}, "bird.dat", "bird.dat.dat", "bird.dat.dat", "me"},
    {{"-n", "鳥"}, "", "鳥.dat", "\x92\xB9.dat", ""},  // the title in Shift-JIS, the name as the user sees it
};

TEST(NewMode, NamesTheFileAsGivenOrTyped)
{
    for (const Naming& n : namings) {
        TovDir dir;
        std::string script = "line 1\nline 2\n" + clickcell(1, 0) + endandsave();
        if (!n.typedname.empty())
            script += "line " + n.typedname + "\nline me\n";
        TovResult r = dir.run(n.args, script);
        EXPECT_EQ(r.status, 0) << n.written;
        EXPECT_EQ(dir.files(), std::vector<std::string>{n.written});
        EXPECT_EQ(dir.read(n.written), n.title + "\r\n  2,  1\r\n10\r\n" + n.author + "\r\n");
        EXPECT_EQ(contains(r.out, ASKNAME), !n.typedname.empty());
    }
}

TEST(NewMode, OnlyYOrLowerYSaves)
{
    for (auto [key, saved] : {std::pair{"y", true}, {"Y", true}, {"n", false}, {"enter", false}, {"space", false}}) {
        TovDir dir;
        TovResult r = dir.run({"-n", "pic"}, "line 1\nline 1\n" + rightclick() + "key " + key + "\n");
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(dir.exists("pic.dat"), saved) << key;
    }
}

// Counts outside 0 to 80 are asked again; an answer with no number is 0.
struct Count {
    std::string answers;  // script lines for the rows question
    int rows;
    int refusals;
};

const Count counts[] = {
    {"line 80\n", 80, 0},
    {"line 81\nline 2\n", 2, 1},
    {"line -1\nline 99999\nline 4\n", 4, 2},  // 99999 saturates and is refused
    {"line\n", 0, 0},
    {"line abc\n", 0, 0},
    {"line  12x\n", 12, 0},
    {"line 1234567890123\nline 3\n", 3, 1},  // the line is cut at 9 characters
};

TEST(NewMode, AsksTheCountAgainUntilItFitsTheBoard)
{
    for (const Count& c : counts) {
        TovDir dir;
        TovResult r = dir.run({"-n", "pic"}, c.answers + "line 1\n" + endandsave());
        EXPECT_EQ(r.status, 0) << c.answers;
        std::string refusal = "0 から 80 までの数を入力してください.\n";
        std::size_t found = 0;
        for (std::size_t at = r.out.find(refusal); at != std::string::npos; at = r.out.find(refusal, at + 1))
            ++found;
        EXPECT_EQ(found, static_cast<std::size_t>(c.refusals)) << c.answers;
        char size[16];
        std::snprintf(size, sizeof size, "  1,%3d\r\n", c.rows);
        EXPECT_TRUE(contains(dir.read("pic.dat"), size)) << c.answers;
    }
}

TEST(NewMode, AuthorIsCutAt39BytesOnAWholeCharacter)
{
    TovDir dir;
    // 38 ASCII bytes, then a double-byte character that does not fit.
    std::string author = std::string(38, 'a') + "鳥鳥";
    TovResult r = dir.run({"-n"}, "line 1\nline 1\n" + endandsave() + "line pic\nline " + author + "\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir.read("pic.dat"), "pic.dat\r\n  1,  1\r\n00\r\n" + std::string(38, 'a') + "\r\n");
}

}  // namespace
