// A picture carried out to each format and back comes back to the cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "conv.h"

namespace {

struct Trip {
    std::string out;                // the format carried to
    std::vector<std::string> back;  // the options that read it back
};

TEST(RoundTrips, APictureComesBackCellForCell)
{
    // The clue file comes back through the solver, so only pictures whose
    // clues have one solution go that way.
    const std::vector<std::vector<std::string>> unique = {
        {"##..##", ".####.", "..##.."},
        {"#"},
    };
    std::vector<std::vector<std::string>> any = unique;
    any.push_back(randomrows(80, 80, 7));
    any.push_back(randomrows(13, 1, 3));
    any.push_back({"...", "..."});
    for (const auto& rows : any) {
        std::string size = std::to_string(rows[0].size()) + "x" + std::to_string(rows.size());
        std::vector<Trip> trips = {
            {"p.non", {}},
            {"p.xml", {}},
            {"p.png", {"--fit", size}},
            {"p.pbm", {"--fit", size}},
        };
        bool solvable = std::find(unique.begin(), unique.end(), rows) != unique.end();
        if (solvable)
            trips.push_back({"p.num", {}});
        for (const Trip& trip : trips) {
            TempDir dir;
            write_file(dir / "p.dat", picturefile(rows, "p.dat", "maker"));
            Ran out = tovconv({"p.dat", trip.out}, dir.path);
            ASSERT_EQ(out.status, 0) << trip.out << "\n" << out.err;
            std::vector<std::string> back = trip.back;
            back.insert(back.begin(), trip.out);
            back.push_back("back.dat");
            Ran in = tovconv(back, dir.path);
            ASSERT_EQ(in.status, 0) << trip.out << "\n" << in.err;
            EXPECT_EQ(cellsoffile(dir / "back.dat"), rows) << trip.out << " " << size;
        }
    }
}

TEST(RoundTrips, TheBundledGameKeepsItsPuzzleAndItsCells)
{
    TempDir dir;
    write_file(dir / "bird.dat", example("bird.dat"));
    write_file(dir / "bird.gam", example("bird.gam"));
    // Another saved game of it, by way of nothing but tov's own writer.
    Ran copied = tovconv({"bird.gam", "copy.gam"}, dir.path);
    ASSERT_EQ(copied.status, 0) << copied.describe();
    EXPECT_EQ(read_file(dir / "copy.gam"), example("bird.gam"));
    // The other formats get its puzzle, and hear that its cells stay behind.
    Ran carried = tovconv({"bird.gam", "bird.non"}, dir.path);
    ASSERT_EQ(carried.status, 0) << carried.describe();
    EXPECT_EQ(carried.err, "tovconv: bird.gam: the game's own cells are not carried; bird.non holds its puzzle\n");
    Ran back = tovconv({"bird.non", "back.dat"}, dir.path);
    ASSERT_EQ(back.status, 0) << back.describe();
    EXPECT_EQ(cellsoffile(dir / "back.dat"), cellsoffile(dir / "bird.dat"));
}

// An image tovconv writes reads back as the same puzzle with no option at
// all, whatever the cells' size and however few runs the picture has: a
// board all filled or all empty, or one drawn in blocks of two cells.
TEST(RoundTrips, AnImageWrittenReadsBackAsTheSamePuzzle)
{
    std::vector<std::vector<std::string>> pictures = {
        {"##..##", ".####.", "..##.."},
        {"#"},
        std::vector<std::string>(10, std::string(10, '.')),
        std::vector<std::string>(80, std::string(80, '#')),
        randomrows(80, 80, 11),
        randomrows(80, 1, 5),
        randomrows(1, 80, 6),
        randomrows(57, 31, 8),
    };
    std::vector<std::string> doubled;
    for (const std::string& row : randomrows(20, 15, 9)) {
        std::string wide;
        for (char cell : row)
            wide += std::string(2, cell);
        doubled.insert(doubled.end(), 2, wide);
    }
    pictures.push_back(doubled);
    for (const char* example : {"cup.dat", "bird.dat"}) {
        TempDir dir;
        write_file(dir / example, ::example(example));
        pictures.push_back(cellsoffile(dir / example));
    }
    for (const auto& rows : pictures) {
        std::string size = std::to_string(rows[0].size()) + "x" + std::to_string(rows.size());
        for (const char* image : {"p.png", "p.pbm"})
            for (const char* scale : {"", "1", "3", "8", "51"}) {
                SCOPED_TRACE(size + " " + image + " --scale " + scale);
                TempDir dir;
                write_file(dir / "p.dat", picturefile(rows, "p.dat", "maker"));
                std::vector<std::string> out = {"p.dat", image};
                if (*scale)
                    out.insert(out.begin(), {"--scale", scale});
                Ran written = tovconv(out, dir.path);
                ASSERT_EQ(written.status, 0) << written.describe();
                Ran back = tovconv({image, "back.dat"}, dir.path);
                ASSERT_EQ(back.status, 0) << back.describe();
                EXPECT_EQ(cellsoffile(dir / "back.dat"), rows);
            }
    }
}

// Another program's picture drawn in square blocks is read a block a cell;
// one whose blocks cannot be told from its pixels takes --cell.
TEST(RoundTrips, AnotherProgramsBlockPictureIsReadABlockACell)
{
    TempDir dir;
    // The cup at 3 pixels a cell, as a plain PBM written by hand.
    write_file(dir / "cup.pbm", "P1\n18 9\n"
                                "111111000000111111\n111111000000111111\n111111000000111111\n"
                                "000111111111111000\n000111111111111000\n000111111111111000\n"
                                "000000111111000000\n000000111111000000\n000000111111000000\n");
    Ran ran = tovconv({"cup.pbm", "cup.dat"}, dir.path);
    ASSERT_EQ(ran.status, 0) << ran.describe();
    EXPECT_EQ(cellsoffile(dir / "cup.dat"), (std::vector<std::string>{"##..##", ".####.", "..##.."}));

    // All black, 4 x 2 pixels: one cell of 2 pixels a side, two of them, or
    // eight of a pixel; --cell chooses.
    write_file(dir / "solid.pbm", "P1\n4 2\n1111\n1111\n");
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {"##"}},
        {"1", {"####", "####"}},
        {"2", {"##"}},
    };
    for (const auto& [cell, rows] : cases) {
        SCOPED_TRACE(cell);
        std::filesystem::remove(dir / "solid.dat");
        std::vector<std::string> args = {"solid.pbm", "solid.dat"};
        if (*cell)
            args.insert(args.begin(), {"--cell", cell});
        ran = tovconv(args, dir.path);
        ASSERT_EQ(ran.status, 0) << ran.describe();
        EXPECT_EQ(cellsoffile(dir / "solid.dat"), rows);
    }
    ran = tovconv({"--cell", "3", "solid.pbm", "x.dat"}, dir.path);
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.err, "tovconv: solid.pbm: the image is 4 x 2 pixels, which cells of 3 pixels a side do not fill\n");
    ran = tovconv({"--cell", "2", "cup.dat", "x.dat"}, dir.path);
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.err, "tovconv: --cell reads an image, and the input is a picture file\n");
}

}  // namespace
