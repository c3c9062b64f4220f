// The test's own folder: fresh for each, gone afterwards whatever was left
// in it, and files written and read byte for byte.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace {

TEST(TempDir, IsFreshAndGoesWithEverythingInIt)
{
    std::string kept;
    {
        TempDir dir, other;
        kept = dir.path;
        EXPECT_NE(dir.path, other.path);
        EXPECT_TRUE(dir.names().empty());
        std::filesystem::create_directories(dir / "locked/inner");
        dir.write("locked/inner/file", "x");
        // A folder the test made unwritable.
        chmod((dir / "locked").c_str(), 0500);
    }
    EXPECT_FALSE(exists(kept));
}

TEST(TempDir, WritesAndReadsTheBytesAsTheyStand)
{
    TempDir dir;
    const std::string bytes = std::string("cup.dat\r\n  6,  3\r\n\0\x1a\x82\xa0", 22);
    EXPECT_EQ(dir.write("cup.dat", bytes), dir.path + "/cup.dat");
    EXPECT_EQ(read_file(dir / "cup.dat"), bytes);
    EXPECT_EQ(dir.read("missing"), "");
    std::filesystem::create_symlink("nowhere", dir / "dangling");
    EXPECT_TRUE(dir.exists("dangling"));
    EXPECT_FALSE(dir.exists("missing"));
    std::filesystem::create_directory(dir / "sub");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"cup.dat", "dangling", "sub"}));
    EXPECT_EQ(listing(dir.path), "  cup.dat  22 bytes\n  dangling -> nowhere\n  sub/\n");
}

}  // namespace
