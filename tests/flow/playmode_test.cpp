// Play mode: a puzzle's clues shown beside an empty or saved board, the
// solution checked and saved as a saved game that finds its puzzle again.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "fixtures.h"

namespace {

// The cup's saved game in progress: row 0 ##xx##, row 1 x####x, row 2 ..#...
const std::string CUP_GAM = "cup.dat\r\n  6,  3\r\n5a50\r\n9560\r\n0400\r\nsample\r\n";
// The clicks (play mode: empty -> filled -> marked) that make it from empty.
std::string playcup()
{
    std::string s;
    for (auto [c, r] : {std::pair{0, 0}, {1, 0}, {4, 0}, {5, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {2, 2}})
        s += clickcell(c, r);
    for (auto [c, r] : {std::pair{2, 0}, {3, 0}, {0, 1}, {5, 1}})
        s += clickcell(c, r) + clickcell(c, r);
    return s;
}

bool showsclue(const plat::ScreenImage& s, int x, int y) { return s.at(x + 2, y + 1) == 7 || s.at(x + 3, y + 1) == 7; }

TEST(PlayMode, APictureShowsItsCluesAndAnEmptyBoard)
{
    TovDir dir;
    dir.write("cup.dat", CUP_DAT);
    TovResult r = dir.run({"cup.dat"}, playcup() + endandsave());
    EXPECT_EQ(r.status, 0) << r.describe();
    EXPECT_EQ(dir.read("cup.gam"), CUP_GAM);
    EXPECT_EQ(dir.read("cup.dat"), CUP_DAT);
}

TEST(PlayMode, NamesCrossAsTheUserSeesThem)
{
    TovDir dir;
    dir.write("鳥.dat", "\x92\xB9.dat\r\n  1,  1\r\n40\r\n\x92\xB9\r\n");
    TovResult r = dir.run({"鳥.dat"}, clickcell(0, 0) + "key c\n" + endandsave());
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(contains(r.out, MATCH));
    EXPECT_EQ(dir.read("鳥.gam"), "\x92\xB9.dat\r\n  1,  1\r\n40\r\n\x92\xB9\r\n");
    // The saved game finds its puzzle by the Shift-JIS title.
    r = dir.run({"鳥.gam"}, "key c\n" + endnosave());
    EXPECT_TRUE(contains(r.out, MATCH));
}

TEST(PlayMode, ThePictureIsNeverShown)
{
    TovDir dir;
    dir.write("cup.dat", CUP_DAT);
    TovResult r = dir.run({"cup.dat"}, endnosave());
    plat::ScreenImage s = dir.screen();
    for (int c = 0; c < 6; ++c)
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(s.at(8 * c + 4, 8 * row + 4), 0);
    EXPECT_TRUE(showsclue(s, 56, 0));   // row 0: 2 2
    EXPECT_TRUE(showsclue(s, 64, 0));
    EXPECT_TRUE(showsclue(s, 56, 8));   // row 1: 4
    EXPECT_FALSE(showsclue(s, 64, 8));
    EXPECT_TRUE(showsclue(s, 40, 32));  // column 5: 1
}

TEST(PlayMode, ASavedGameFindsItsPuzzleAndIsWrittenBack)
{
    TovDir dir;
    dir.write("cup.dat", CUP_DAT);
    dir.write("cup.gam", CUP_GAM);
    // Unmark (2,0) and (3,0): marked -> empty.
    TovResult r = dir.run({"cup.gam"}, clickcell(2, 0) + clickcell(3, 0) + "key c\n" + endandsave());
    EXPECT_EQ(r.status, 0) << r.describe();
    EXPECT_EQ(dir.read("cup.gam"), "cup.dat\r\n  6,  3\r\n5050\r\n9560\r\n0400\r\nsample\r\n");
    EXPECT_TRUE(contains(r.out, WRONG));  // row 2 still lacks a cell
    plat::ScreenImage s = dir.screen();
    EXPECT_EQ(s.at(4, 12), 4);  // the saved marks are drawn
    EXPECT_TRUE(showsclue(s, 56, 0));
}

TEST(PlayMode, ASavedGameLooksForItsPuzzleBesideIt)
{
    TovDir dir;
    mkdir(dir.at("games").c_str(), 0755);
    dir.write("games/cup.dat", CUP_DAT);
    dir.write("games/cup.gam", CUP_GAM);
    TovResult r = dir.run({"games/cup.gam"}, clickcell(3, 2) + "key c\n" + endandsave());
    EXPECT_EQ(r.status, 0) << r.describe();
    EXPECT_TRUE(contains(r.out, MATCH));
    EXPECT_EQ(dir.read("games/cup.gam"), "cup.dat\r\n  6,  3\r\n5a50\r\n9560\r\n0500\r\nsample\r\n");
}

TEST(PlayMode, ASavedGameWhosePuzzleIsGoneEndsBeforeItIsPlayed)
{
    TovDir dir;
    mkdir(dir.at("games").c_str(), 0755);
    dir.write("games/cup.gam", CUP_GAM);
    std::vector<std::string> before = dir.files();
    TovResult r = dir.run({"games/cup.gam"}, "key c\n" + endandsave());
    EXPECT_EQ(r.status, 1) << r.describe();
    EXPECT_TRUE(contains(r.text, "問題ファイル cup.dat が開けません."));
    EXPECT_FALSE(contains(r.out, WRONG));
    // Nothing is drawn: no grid line, no cell, no clue.
    plat::ScreenImage s = dir.screen();
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(s.at(x, y), 0) << x << ", " << y;
    EXPECT_EQ(dir.read("games/cup.gam"), CUP_GAM);
    EXPECT_EQ(dir.files(), before);
}

TEST(PlayMode, ASavedGameOfASavedGamePlaysWithoutClues)
{
    TovDir dir;
    dir.write("a.gam", "b.gam\r\n  2,  1\r\n80\r\nme\r\n");  // one marked cell
    dir.write("b.gam", CUP_GAM);
    TovResult r = dir.run({"a.gam"}, "key c\n" + endnosave());
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(contains(r.out, MATCH));
    EXPECT_FALSE(contains(r.text, "問題ファイル"));
}

TEST(PlayMode, AClueFilesPuzzleIsSolvedAndChecked)
{
    TovDir dir;
    dir.write("cup.num", CUP_NUM);
    TovResult r = dir.run({"cup.num"}, "key c\n" + drawcup() + "key C\n" + endandsave());
    EXPECT_EQ(r.status, 0) << r.describe();
    EXPECT_TRUE(contains(r.out, WRONG + MATCH));
    EXPECT_EQ(dir.read("cup.gam"), "cup.num\r\n  6,  3\r\n5050\r\n1540\r\n0500\r\nsample\r\n");
}

TEST(PlayMode, ASavedGameOfAClueFileGetsItsClues)
{
    TovDir dir;
    dir.write("cup.num", CUP_NUM);
    dir.write("cup.gam", "cup.num\r\n  6,  3\r\n5a50\r\n9560\r\n0400\r\nsample\r\n");
    TovResult r = dir.run({"cup.gam"}, clickcell(3, 2) + "key c\n" + endnosave());
    EXPECT_TRUE(contains(r.out, MATCH));
    EXPECT_TRUE(showsclue(dir.screen(), 56, 0));
}

TEST(PlayMode, ClueFileListsShowNothingForAnEmptyLine)
{
    TovDir dir;
    dir.write("x.num", "x.num\r\n  2,  2\r\n0\r\n1 0\r\n0\r\n1 0\r\nme\r\n");
    TovResult r = dir.run({"x.num"}, endnosave());
    plat::ScreenImage s = dir.screen();
    EXPECT_FALSE(showsclue(s, 24, 0));  // row 0: empty list, no 0 drawn
    EXPECT_TRUE(showsclue(s, 24, 8));
    EXPECT_FALSE(showsclue(s, 0, 24));
    EXPECT_TRUE(showsclue(s, 8, 24));
}

TEST(PlayMode, TheSavedGameIsNamedAfterThePuzzlesOwnNameInItsFolder)
{
    struct Case {
        std::string puzzle, game;
        std::string title;  // the saved game's title line
    };
    const Case cases[] = {
        // The title "cup.dat" finds the puzzle beside its game: kept.
        {"pics.old/cup.dat", "pics.old/cup.gam", "cup.dat"},
        // A renamed puzzle's title names no file: the game names the puzzle.
        {"pics.old/datcup", "pics.old/datcup.gam", "datcup"},
    };
    for (const Case& c : cases) {
        TovDir dir;
        mkdir(dir.at("pics.old").c_str(), 0755);
        dir.write(c.puzzle, CUP_DAT);
        dir.write("pics.gam", "unrelated");
        TovResult r = dir.run({c.puzzle}, playcup() + endandsave());
        EXPECT_EQ(r.status, 0) << c.puzzle;
        EXPECT_EQ(dir.read(c.game), c.title + CUP_GAM.substr(CUP_GAM.find('\r'))) << c.puzzle;
        EXPECT_EQ(dir.read("pics.gam"), "unrelated") << c.puzzle;
    }
}

TEST(PlayMode, ACopiedPuzzlesGameNamesTheCopy)
{
    // The picture's own title line, CUP_DAT's "cup.dat", and the files there.
    struct Case {
        const char* behaviour;
        std::vector<std::pair<std::string, std::string>> files;
        std::string played;
        std::string title;  // the saved game's, or "" when nothing is saved
        int status;
        std::string said;
    };
    const std::string other = "cup.dat\r\n  1,  1\r\n40\r\nother\r\n";
    const Case cases[] = {
        {"the title names the file played", {{"cup.dat", CUP_DAT}}, "cup.dat", "cup.dat", 0, ""},
        {"a copy, its original beside it", {{"cup.dat", other}, {"cup2.dat", CUP_DAT}}, "cup2.dat", "cup2.dat", 0, ""},
        {"a copy, its original gone", {{"cup2.dat", CUP_DAT}}, "cup2.dat", "cup2.dat", 0, ""},
        {"a copy in a folder", {{"cup.dat", other}, {"pics/mug.dat", CUP_DAT}}, "pics/mug.dat", "mug.dat", 0, ""},
        {"a copied clue file", {{"cup.num", other}, {"cup2.num", CUP_NUM}}, "cup2.num", "cup2.num", 0, ""},
        {"a copy whose name no title carries", {{"my cup.dat", CUP_DAT}}, "my cup.dat", "", 1,
         "ファイル名 my cup.dat は使えません.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        TovDir dir;
        mkdir(dir.at("pics").c_str(), 0755);
        for (const auto& [name, bytes] : c.files)
            dir.write(name, bytes);
        std::vector<std::string> before = dir.files();
        TovResult r = dir.run({c.played}, playcup() + endandsave());
        EXPECT_EQ(r.status, c.status) << r.describe();
        std::string game = c.played.substr(0, c.played.size() - 4) + ".gam";
        if (c.title.empty()) {
            EXPECT_TRUE(contains(r.text, c.said)) << r.text;
            EXPECT_EQ(dir.files(), before);
            continue;
        }
        EXPECT_EQ(dir.read(game), c.title + CUP_GAM.substr(CUP_GAM.find('\r')));
        // The game finds the puzzle it was played from: the cup's clues.
        r = dir.run({game}, endnosave());
        EXPECT_EQ(r.status, 0) << r.describe();
        EXPECT_TRUE(showsclue(dir.screen(), 56, 0));
        EXPECT_TRUE(showsclue(dir.screen(), 40, 32));
    }
}

}  // namespace
