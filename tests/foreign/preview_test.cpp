#include <gtest/gtest.h>

#include "foreign/preview.h"
#include "pictures.h"

using namespace foreign;

namespace {

TEST(Preview, DrawsCellsWithTheRowCluesBesideAndTheColumnCluesBelow)
{
    EXPECT_EQ(previewtext(puzzleof({"##..##", ".####.", "..##.."})),
              "####....####  2 2\n"
              "..########..  4\n"
              "....####....  2\n"
              " 1 2 2 2 2 1\n");
    // Empty lines show 0; a column's runs go down, first run first.
    EXPECT_EQ(previewtext(puzzleof({"#..", "...", "#.."})), "##....  1\n......  0\n##....  1\n 1 0 0\n 1\n");
    // A two-digit column number widens every cell, so that a blank stays
    // between the numbers.
    std::string tenrows;
    for (int r = 0; r < 10; ++r)
        tenrows += "###...  1\n";
    EXPECT_EQ(previewtext(puzzleof(std::vector<std::string>(10, "#."))), tenrows + " 10  0\n");
}

}  // namespace
