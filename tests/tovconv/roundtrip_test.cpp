// A picture carried out to each format and back comes back to the cell.
#include <gtest/gtest.h>

#include <algorithm>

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

}  // namespace
