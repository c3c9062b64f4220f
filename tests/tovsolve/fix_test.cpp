#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <map>

#include "solver/fix.h"
#include "fixtures.h"

using namespace foreign;
using namespace puzzles;
using namespace solver;

namespace {

std::string cluetext(const Picture& pic)
{
    Puzzle puzzle = clues_of(pic);
    std::string text;
    for (const auto* lines : {&puzzle.rows, &puzzle.cols}) {
        for (const Runs& runs : *lines) {
            for (int run : runs)
                text += std::to_string(run) + ",";
            text += ";";
        }
        text += "|";
    }
    return text;
}

Picture pictureofbits(int width, int height, unsigned bits)
{
    Picture pic = emptypicture(width, height);
    for (int i = 0; i < width * height; ++i)
        pic.cells[i] = (bits >> i) & 1;
    return pic;
}

unsigned bitsof(const Picture& pic)
{
    unsigned bits = 0;
    for (std::size_t i = 0; i < pic.cells.size(); ++i)
        bits |= unsigned(pic.cells[i] != 0) << i;
    return bits;
}

// Every picture of a small board, told apart by whether its clues fit it
// alone.
struct Enumerated {
    int width, height;
    std::map<std::string, int> fitting;  // pictures for each set of clues
    std::vector<unsigned> unique;

    Enumerated(int w, int h) : width(w), height(h)
    {
        unsigned all = 1u << (w * h);
        for (unsigned bits = 0; bits < all; ++bits)
            ++fitting[cluetext(pictureofbits(w, h, bits))];
        for (unsigned bits = 0; bits < all; ++bits)
            if (fitting[cluetext(pictureofbits(w, h, bits))] == 1)
                unique.push_back(bits);
    }
    bool isunique(const Picture& pic) { return fitting.at(cluetext(pic)) == 1; }
    int fewestchanges(const Picture& pic)
    {
        int fewest = width * height;
        for (unsigned bits : unique)
            fewest = std::min(fewest, std::popcount(bits ^ bitsof(pic)));
        return fewest;
    }
};

}  // namespace

TEST(Mending, FindsTheFewestChangesThatLeaveOneSolution)
{
    for (auto [width, height] : {std::pair{4, 4}, std::pair{5, 3}}) {
        Enumerated board(width, height);
        int mended = 0;
        for (unsigned seed = 0; mended < 6; ++seed) {
            Picture pic = randompicture(width, height, seed);
            if (board.isunique(pic))
                continue;
            ++mended;
            SCOPED_TRACE(::testing::PrintToString(rowsof(pic)));
            Mending mending = mendpicture(pic, 600);
            EXPECT_EQ(mending.before, Answer::multiple);
            ASSERT_TRUE(mending.mended);
            EXPECT_TRUE(mending.fewest);
            EXPECT_TRUE(board.isunique(*mending.mended)) << ::testing::PrintToString(rowsof(*mending.mended));
            EXPECT_EQ(static_cast<int>(mending.changes.size()), board.fewestchanges(pic));
            Picture changed = pic;
            for (const CellChange& change : mending.changes) {
                EXPECT_NE(pic.at(change.row, change.col), change.filled);
                changed.set(change.row, change.col, change.filled);
            }
            EXPECT_EQ(changed, *mending.mended);
        }
    }
}

TEST(Mending, LeavesAUniquePictureAsItIs)
{
    Picture cup = picture({"##..##", ".####.", "..##.."});
    Mending mending = mendpicture(cup, 10);
    EXPECT_EQ(mending.before, Answer::unique);
    ASSERT_TRUE(mending.mended);
    EXPECT_EQ(*mending.mended, cup);
    EXPECT_TRUE(mending.changes.empty());
}

TEST(Mending, TellsTheChangedCellAndItsNewState)
{
    // Two diagonals fit the same clues; emptying the first cell settles it.
    Mending mending = mendpicture(picture({"#.", ".#"}), 10);
    ASSERT_TRUE(mending.mended);
    ASSERT_EQ(mending.changes.size(), 1u);
    EXPECT_TRUE(mending.fewest);
    const CellChange& change = mending.changes.front();
    EXPECT_EQ(std::pair(change.col, change.row), std::pair(0, 0));
    EXPECT_FALSE(change.filled);
}
