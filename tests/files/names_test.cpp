#include <gtest/gtest.h>

#include "files/names.h"

struct KindCase {
    const char* name;
    int kind;
};

TEST(Names, FilekindSumsTheWeightOfEachPatternFoundOnce)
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
        {"dat/pic", 1},       // in a directory part too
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

TEST(Names, StripextCutsAtTheLastDotAfterTheFirstByte)
{
    const std::pair<const char*, const char*> cases[] = {
        {"pic.dat", "pic"},
        {"a.b.c", "a.b"},
        {"pic.", "pic"},
        {".gam", ".gam"},
        {"pic", "pic"},
        {"", ""},
        {"dir.d/pic", "dir"},  // a dot in a directory part counts
        {"./pic.dat", "./pic"},
        {"..", "."},
    };
    for (const auto& [name, stripped] : cases)
        EXPECT_EQ(stripext(name), stripped) << name;
}

TEST(Names, StripextKeepsLongNamesWhole)
{
    std::string name(MAXNAME - 4, 'n');
    EXPECT_EQ(stripext(name + ".dat"), name);
}
