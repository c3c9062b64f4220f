#include <gtest/gtest.h>

#include <filesystem>

#include "files/result.h"
#include "fixtures.h"
#include "puzzles/inputs.h"
#include "support/temp_dir.h"

using namespace files;
using namespace foreign;
using namespace puzzles;

namespace {

const char* const CUP_DAT = "cup.dat\r\n  6,  3\r\n5050\r\n1540\r\n0500\r\nsample\r\n";
const char* const CUP_NUM = "cup.num\n  6,  3\n2 2 0\n4 0\n2 0\n1 0\n2 0\n2 0\n2 0\n2 0\n1 0\nsample\n";
const std::vector<Runs> CUP_ROWS{{2, 2}, {4}, {2}};
const std::vector<Runs> CUP_COLS{{1}, {2}, {2}, {2}, {2}, {1}};

TEST(Inputs, PictureFileGivesTheCluesOfItsCells)
{
    TempDir scratch;
    LoadedPuzzles loaded = load_puzzle(scratch.write("cup.dat", CUP_DAT));
    ASSERT_TRUE(loaded.has_value()) << error_of(loaded);
    const Puzzle& puzzle = loaded->at(0);
    EXPECT_EQ(puzzle.rows, CUP_ROWS);
    EXPECT_EQ(puzzle.cols, CUP_COLS);
    EXPECT_EQ(puzzle.title, "cup.dat");
    EXPECT_EQ(puzzle.author, "sample");
    EXPECT_EQ(puzzle.origin, Origin::tovfile);
}

TEST(Inputs, ClueFileGivesItsLists)
{
    TempDir scratch;
    LoadedPuzzles loaded = load_puzzle(scratch.write("cup.num", CUP_NUM));
    ASSERT_TRUE(loaded.has_value()) << error_of(loaded);
    EXPECT_EQ(loaded->at(0).rows, CUP_ROWS);
    EXPECT_EQ(loaded->at(0).cols, CUP_COLS);
    EXPECT_EQ(loaded->at(0).title, "cup.num");
}

TEST(Inputs, SavedGameFindsItsPuzzleBesideIt)
{
    // The title is a bare name and the test runs elsewhere, so only the
    // saved game's folder holds the puzzle.
    for (const char* puzzlefile : {"cup.dat", "cup.num"}) {
        TempDir scratch;
        scratch.write("cup.dat", CUP_DAT);
        scratch.write("cup.num", CUP_NUM);
        std::string game = scratch.write("cup.gam", std::string(puzzlefile) + "\n  6,  3\n5a50\n9560\n0400\nsample\n");
        LoadedPuzzles loaded = load_puzzle(game);
        ASSERT_TRUE(loaded.has_value()) << error_of(loaded);
        EXPECT_EQ(loaded->at(0).rows, CUP_ROWS) << puzzlefile;
        EXPECT_EQ(loaded->at(0).cols, CUP_COLS) << puzzlefile;
        EXPECT_EQ(loaded->at(0).title, puzzlefile);
        EXPECT_EQ(loaded->at(0).name, game);
    }
}

TEST(Inputs, ANonFileIsToldByItsExtensionInEitherCase)
{
    TempDir scratch;
    const std::string cup = "width 6\nheight 3\nrows\n2,2\n4\n2\ncolumns\n1\n2\n2\n2\n2\n1\n";
    for (const char* name : {"cup.non", "CUP.NON", "cup.Non"}) {
        LoadedPuzzles loaded = load_puzzle(scratch.write(name, cup));
        ASSERT_TRUE(loaded.has_value()) << name << ": " << error_of(loaded);
        EXPECT_EQ(loaded->at(0).rows, CUP_ROWS) << name;
        EXPECT_EQ(loaded->at(0).cols, CUP_COLS) << name;
        EXPECT_EQ(loaded->at(0).origin, Origin::text) << name;
    }
}

TEST(Inputs, PictureLinesOfMoreThanTwentyRunsKeepTheFirstTwentyAndWarnOnce)
{
    // 44 columns alternating filled and empty (pairs 44h): 22 runs of 1. With
    // an empty row between each two such rows, 44 rows in all make 22
    // columns of 22 runs too.
    const std::string wide = std::string(22, '4'), empty = std::string(22, '0');
    auto picture = [&](int height, bool emptybetween) {
        std::string text = "wide.dat\n 44, " + std::string(height < 10 ? " " : "") + std::to_string(height) + "\n";
        for (int r = 0; r < height; ++r)
            text += (emptybetween && r % 2 ? empty : wide) + "\n";
        return text + "me\n";
    };
    struct Case {
        std::string text;
        std::string warning;
    };
    const Case cases[] = {
        {picture(1, false), "row 1 of the picture has more than 20 runs; the puzzle keeps its first 20"},
        {picture(3, true),
         "2 lines of the picture have more than 20 runs (row 1, row 3); the puzzle keeps the first 20 of each"},
        {picture(44, true), "44 lines of the picture have more than 20 runs (row 1, row 3, row 5, row 7, row 9, "
                            "...); the puzzle keeps the first 20 of each"},
    };
    TempDir scratch;
    for (const Case& c : cases) {
        LoadedPuzzles loaded = load_puzzle(scratch.write("wide.dat", c.text));
        ASSERT_TRUE(loaded.has_value()) << error_of(loaded);
        EXPECT_EQ(loaded->at(0).rows.at(0), Runs(20, 1));
        EXPECT_EQ(loaded->at(0).warnings, std::vector<std::string>{c.warning});
    }
}

TEST(Inputs, RefusesWhatCannotBeAPuzzle)
{
    TempDir scratch;
    scratch.write("big.num", "big.num\n 81,  1\n0\n");
    scratch.write("minus.num", "minus.num\n  1,  1\n-1\n0\nme\n");
    scratch.write("other.gam", "lost.dat\n  1,  1\n00\nme\n");
    scratch.write("loop.gam", "loop.gam\n  1,  1\n00\nme\n");
    scratch.write("empty.dat", "");
    scratch.write("text.num", "hello, world\n");
    scratch.write("text.gam", "cup.dat\n  6,  3\n5050\n1540\n0500\nsample\n");
    scratch.write("cup.dat", "Dear reader,\nthis is a letter.\n");
    scratch.write("over.non", "width 1\nheight 1\nrows\n1\ncolumns\n1\n" + std::string(MAXFILESIZE, '\n'));
    scratch.write("esc.gam", "\x1b]0;owned\x07\x1b[2J.dat\n  1,  1\n40\nme\n");
    std::filesystem::create_directory(scratch / "folder.non");
    std::filesystem::create_directory(scratch / "folder.dat");
    std::filesystem::create_symlink("/dev/zero", scratch / "zero.dat");
    std::filesystem::create_symlink("/dev/zero", scratch / "zero.non");
    struct Case {
        std::string name;
        std::string error;
    };
    const Case cases[] = {
        {scratch / "missing.dat", "cannot open " + scratch / "missing.dat" + ": No such file or directory"},
        {scratch / "big.num", scratch / "big.num" + ": the board's size is not 0 to 80"},
        {scratch / "minus.num", scratch / "minus.num" + ": a clue number is negative"},
        {scratch / "other.gam", scratch / "other.gam" + ": cannot open its puzzle lost.dat: No such file or directory"},
        {scratch / "loop.gam",
         scratch / "loop.gam" + ": the saved game names \"loop.gam\", which is neither a picture file nor a clue file"},
        {scratch / "picture.bmp", scratch / "picture.bmp" +
                                          ": not a puzzle file by its name (a picture .dat, saved game .gam, clue file .num, .non, .xml, .png or .pbm)"},
        {scratch / "empty.dat", scratch / "empty.dat" + ": no title and board size: not a puzzle file"},
        {scratch / "text.num", scratch / "text.num" + ": no title and board size: not a puzzle file"},
        {scratch / "text.gam",
         scratch / "text.gam" + ": its puzzle cup.dat: no title and board size: not a puzzle file"},
        {scratch / "zero.dat", "cannot open " + scratch / "zero.dat" + ": a device, not a regular file"},
        {scratch / "zero.non", "cannot open " + scratch / "zero.non" + ": a device, not a regular file"},
        {scratch / "over.non", scratch / "over.non" + ": larger than 1 MiB: not a puzzle file"},
        {scratch / "folder.dat", "cannot open " + scratch / "folder.dat" + ": Is a directory"},
        {scratch / "folder.non", "cannot open " + scratch / "folder.non" + ": Is a directory"},
        {scratch / "esc.gam", scratch / "esc.gam" +
                                      ": cannot open its puzzle \\x1b]0;owned\\x07\\x1b[2J.dat: No such file or directory"},
    };
    for (const Case& c : cases) {
        LoadedPuzzles loaded = load_puzzle(c.name);
        EXPECT_EQ(error_of(loaded), c.error);
        EXPECT_FALSE(loaded.has_value());
    }
}

TEST(Inputs, TaaiFileThatCannotBeReadSaysWhy)
{
    TempDir scratch;
    std::filesystem::create_directory(scratch / "folder");
    scratch.write("sparse", "");
    std::filesystem::resize_file(scratch / "sparse", std::uintmax_t{1} << 30);
    EXPECT_EQ(error_of(check_taai(scratch / "folder")), "cannot open " + scratch / "folder" + ": Is a directory");
    EXPECT_EQ(error_of(check_taai(scratch / "missing")),
               "cannot open " + scratch / "missing" + ": No such file or directory");
    EXPECT_EQ(error_of(check_taai(scratch / "sparse")), scratch / "sparse" + ": larger than 4 MiB: not a puzzle file");
}

TEST(Inputs, APicturesOwnCellsComeWithItsPuzzle)
{
    TempDir scratch;
    scratch.write("cup.dat", CUP_DAT);
    scratch.write("cup.num", CUP_NUM);
    // States 3 and 2 in a row: 3 counts as filled, a mark as empty.
    scratch.write("odd.dat", "odd.dat\n  4,  1\ne4\nme\n");
    const Picture cup = picture({"##..##", ".####.", "..##.."});
    struct Case {
        std::string file;
        std::optional<Picture> drawn;
    };
    const Case cases[] = {
        {scratch / "cup.dat", cup},
        {scratch / "cup.num", std::nullopt},
        {scratch.write("picture.gam", "cup.dat\n  6,  3\n5a50\n9560\n0400\nsample\n"), cup},
        {scratch.write("clues.gam", "cup.num\n  6,  3\n5a50\n9560\n0400\nsample\n"), std::nullopt},
        {scratch / "odd.dat", picture({"#.#."})},
    };
    for (const Case& c : cases) {
        LoadedPuzzles loaded = load_puzzle(c.file);
        ASSERT_TRUE(loaded.has_value()) << error_of(loaded);
        EXPECT_EQ(loaded->at(0).drawn, c.drawn) << c.file;
    }
}

}  // namespace
