#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "files/names.h"

using namespace files;

struct KindCase {
    const char* name;
    int kind;
};

TEST(Names, FilekindSumsTheWeightOfEachPatternFoundOnceInTheFilesOwnName)
{
    const KindCase cases[] = {
        {"", 0},
        {"picture", 0},
        {"pic.dat", 1},
        {"PIC.DAT", 1},
        {"pic.gam", 2},
        {"PIC.GAM", 2},
        {"pic.num", 3},
        {"PIC.NUM", 3},
        {"pic.Dat", 0},       // mixed case finds nothing
        {"data", 1},          // anywhere, without an extension
        {"dat/pic", 0},       // a folder's name never counts
        {"data/pic.num", 3},
        {"/games/numbers/pic.dat", 1},
        {"a.dat/pic", 0},
        {"pic.gam/", 0},      // no own name at all
        {"number.dat", 4},    // several kinds: none known
        {"update.gam", 3},    // taken for a clue file
        {"gamma.num", 5},
        {"DATA.dat", 2},      // both cases of one pattern add up
        {"datdat.dat", 1},    // each pattern counts once
        {"dat.DAT.gam.GAM.num.NUM", 12},
        {"\x92\xb9.dat", 1},  // Shift-JIS bytes compare like any others
    };
    for (const KindCase& c : cases)
        EXPECT_EQ(filekind(c.name), c.kind) << c.name;
}

TEST(Names, HasextIsBlindToTheCaseOfTheEndOnly)
{
    const std::pair<const char*, bool> cases[] = {
        {"cup.non", true},      {"CUP.NON", true}, {"cup.NoN", true}, {".non", true},
        {"dir.non/cup", false}, {"cup.non.", false}, {"cupnon", false}, {"non", false}, {"", false},
        // Only ASCII letters fold: a byte with the high bit set is no letter.
        {"cup.\xce\xcf\xce", false},
    };
    for (auto [name, expected] : cases)
        EXPECT_EQ(hasext(name, ".non"), expected) << name;
}

TEST(Names, StripextCutsAtTheLastDotOfTheFilesOwnNameAfterItsFirstByte)
{
    const std::pair<const char*, const char*> cases[] = {
        {"pic.dat", "pic"},
        {"a.b.c", "a.b"},
        {"pic.", "pic"},
        {".gam", ".gam"},
        {"pic", "pic"},
        {"", ""},
        {"dir.d/pic", "dir.d/pic"},  // a dot in a directory part does not count
        {"./pic.dat", "./pic"},
        {"..", "."},
        {"pics.old/bird.dat", "pics.old/bird"},
        {"dir/.gam", "dir/.gam"},
        {"a.b/", "a.b/"},
        {"a.b/c.d/e", "a.b/c.d/e"},
    };
    for (const auto& [name, stripped] : cases)
        EXPECT_EQ(stripext(name), stripped) << name;
}

TEST(Names, StripextKeepsLongNamesWhole)
{
    std::string name(MAXNAME - 4, 'n');
    EXPECT_EQ(stripext(name + ".dat"), name);
}

TEST(Names, WithextReplacesOnlyTheFilesOwnExtension)
{
    const std::pair<const char*, const char*> cases[] = {
        {"bird.dat", "bird.gam"},
        {"bird", "bird.gam"},
        {"pics.old/datcup", "pics.old/datcup.gam"},
        {"pics.old/bird.dat", "pics.old/bird.gam"},
        {"../bird.num", "../bird.gam"},
        {".dat", ".dat.gam"},
    };
    for (const auto& [name, made] : cases)
        EXPECT_EQ(withext(name, ".gam"), made) << name;
}

TEST(Names, TitleIsTheNameOrItsOwnNameWhicheverReadsBackAsOneWord)
{
    struct Case {
        const char* name;
        std::optional<std::string> title;
    };
    const Case cases[] = {
        {"bird.dat", "bird.dat"},
        {"pics/bird.dat", "pics/bird.dat"},
        {"\x92\xb9.dat", "\x92\xb9.dat"},  // Shift-JIS bytes belong to the word
        {"\x81\x40.dat", "\x81\x40.dat"},  // the full-width space too
        {"My Puzzles/bird.dat", "bird.dat"},
        {"a\tb/bird.dat", "bird.dat"},
        {"my bird.dat", std::nullopt},
        {"a\nb.dat", std::nullopt},
        {"dir/a\rb.dat", std::nullopt},
        {"a\x1a.dat", std::nullopt},  // Ctrl-Z would end the file
        {"a\x7f.dat", std::nullopt},
        {"My Puzzles/", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(titlefor(c.name), c.title) << c.name;
}
