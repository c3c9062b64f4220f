// Files that can be no puzzle, and names that would drive the terminal: tov
// refuses the first with the bad-size message, and shows the control bytes
// of the second as escapes, on the text screen and on standard output.
#include <gtest/gtest.h>

#include <filesystem>

#include "fixtures.h"

namespace {

const std::string BADSIZE_END = " の盤面の大きさが不正です.\n";

TEST(BadFiles, FilesThatAreNoPuzzleAreRefusedAsABadSize)
{
    enum class Made { withbytes, linktodevzero, sparse };
    struct Case {
        std::vector<std::string> args;
        std::string file, bytes;
        Made made = Made::withbytes;
    };
    const Case cases[] = {
        {{"empty.dat"}, "empty.dat", ""},
        {{"text.num"}, "text.num", "Dear reader,\r\nthis is a letter.\r\n"},
        {{"-e", "binary"}, "binary.dat", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0", 20)},
        {{"zero.gam"}, "zero.gam", "", Made::linktodevzero},
        {{"sparse.dat"}, "sparse.dat", "", Made::sparse},  // a gigabyte of holes
    };
    for (const Case& c : cases) {
        TovDir dir;
        if (c.made == Made::linktodevzero)
            std::filesystem::create_symlink("/dev/zero", dir.at(c.file));
        else
            dir.write(c.file, c.bytes);
        if (c.made == Made::sparse)
            std::filesystem::resize_file(dir.at(c.file), std::uintmax_t{1} << 30);
        TovResult r = dir.run(c.args, endandsave());
        EXPECT_EQ(r.status, 1) << c.file;
        // A device is not read at all: tov cannot open it as a puzzle file.
        const std::string told = c.made == Made::linktodevzero ? " が開けません." : BADSIZE_END;
        EXPECT_TRUE(contains(r.out, "ファイル " + c.file + told)) << c.file << "\n" << r.out;
        EXPECT_EQ(dir.files(), std::vector<std::string>{c.file});
    }
}

TEST(BadFiles, AFileThatSaysZeroByZeroIsAnEmptyBoard)
{
    TovDir dir;
    dir.write("none.dat", "none.dat\r\n  0,  0\r\nme\r\n");
    TovResult r = dir.run({"none.dat"}, endnosave());
    EXPECT_EQ(r.status, 0) << r.describe();
    EXPECT_FALSE(contains(r.out, BADSIZE_END));
}

TEST(BadFiles, ControlBytesInNamesAndTitlesAreShownAsEscapes)
{
    const std::string esc = "\x1b]0;owned\x07\x1b[2J";
    const std::string shown = "\\x1b]0;owned\\x07\\x1b[2J";
    struct Case {
        std::vector<std::string> args;
        std::string file, bytes;  // placed first when named
        std::string message;
    };
    const Case cases[] = {
        // The saved game's puzzle is missing: play goes on without clues.
        {{"esc.gam"}, "esc.gam", esc + ".dat\r\n  1,  1\r\n40\r\nme\r\n", "問題ファイル " + shown + ".dat が開けません.\n"},
        {{esc + ".dat"}, "", "", "ファイル " + shown + ".dat が開けません.\n"},
        {{esc + ".num"}, esc + ".num", "", "ファイル " + shown + ".num" + BADSIZE_END},
    };
    for (const Case& c : cases) {
        TovDir dir;
        if (!c.file.empty())
            dir.write(c.file, c.bytes);
        TovResult r = dir.run(c.args, endnosave());
        EXPECT_TRUE(contains(r.out, c.message)) << r.out;
        EXPECT_TRUE(contains(r.text, c.message)) << r.text;
        EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find('\x07'), std::string::npos) << r.out;
    }
}

}  // namespace
