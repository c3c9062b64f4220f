// Pictures from images (PBM by hand, PNG through libpng), images of
// pictures, and the scaling that fits a large image to a board.
#include <gtest/gtest.h>
#include <png.h>

#include "foreign/image.h"
#include "foreign/pbm_format.h"
#include "pictures.h"

using namespace foreign;

namespace {

plat::GreyImage greyimage(const std::vector<std::vector<int>>& levels)
{
    plat::GreyImage image;
    image.height = static_cast<int>(levels.size());
    image.width = image.height ? static_cast<int>(levels[0].size()) : 0;
    for (const auto& row : levels)
        for (int level : row)
            image.levels.push_back(static_cast<std::uint8_t>(level));
    return image;
}

std::vector<std::string> cellsof(const plat::GreyImage& image, ImageReading how = {})
{
    ForeignRead read = pictureofimage(image, how);
    EXPECT_TRUE(read.ok()) << read.error;
    return read.ok() ? rowsof(*read.puzzles[0].goal) : std::vector<std::string>{};
}

TEST(Pbm, ReadsThePlainAndTheRawForm)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {"plain, comments, digits run together", "P1\n# by hand\n3 # width\n2\n101\n0 1 0\n", {"#.#", ".#."}},
        {"plain, all on one line", "P1 2 1 01", {".#"}},
        {"raw, ten pixels a row padded to two bytes, the padding set, a second image after it",
         std::string("P4\n10 2\n") + "\xC0\x40" + "\x01\x3F" + "P4\n1 1\n\x80",
         {"##.......#", ".......#.."}},
    };
    for (const Case& c : cases) {
        plat::GreyImage image;
        std::string error;
        ASSERT_TRUE(readpbm(c.bytes, image, error)) << c.name << ": " << error;
        EXPECT_EQ(cellsof(image), c.cells) << c.name;
    }
}

TEST(Pbm, RefusesWhatIsNoBitmap)
{
    struct Case {
        std::string bytes;
        const char* error;
    };
    const Case cases[] = {
        {"P2\n1 1\n255\n0\n", "not a PBM file (P1 or P4)"},
        {"P1\n# no size\n", "the header gives no width and height"},
        {"P1\n0 3\n", "the header gives no width and height"},
        {"P4\n5000 1\n", "the image is larger than 4096 pixels a side"},
        {"P1\n2 2\n10\n1 ", "the file ends in row 2"},
        {"P1\n3 3\n1 1 1\n", "the file holds fewer than the 9 pixels its header gives"},
        {"P1\n2 1\n12\n", "row 1 holds \"2\"; a pixel is 0 or 1"},
        {"P4\n8 2\n\xFF", "the file ends in row 2"},
        {"P4\n8 1#\xFF", "no white space between the header and the pixels"},
    };
    for (const Case& c : cases) {
        plat::GreyImage image;
        std::string error;
        EXPECT_FALSE(readpbm(c.bytes, image, error)) << c.bytes;
        EXPECT_EQ(error, c.error) << c.bytes;
    }
}

TEST(Images, APixelDarkerThanTheThresholdIsFilled)
{
    plat::GreyImage image = greyimage({{0, 127, 128, 255}});
    EXPECT_EQ(cellsof(image), (std::vector<std::string>{"##.."}));
    ImageReading light;
    light.threshold = 129;
    EXPECT_EQ(cellsof(image, light), (std::vector<std::string>{"###."}));
}

TEST(Images, ALargerImageIsScaledDownByAreaKeepingItsShape)
{
    ImageReading fit;
    fit.fitwidth = 2;
    fit.fitheight = 2;
    // 4 x 2 into 2 x 2: halved both ways, keeping its shape, to 2 x 1. The
    // left cell's pixels average 96, the right one's 160.
    EXPECT_EQ(cellsof(greyimage({{0, 255, 255, 255}, {0, 129, 0, 255}}), fit), (std::vector<std::string>{"#."}));
    // 3 x 1 into 2 x 1: each cell covers a pixel and a half, the middle
    // pixel counting half to each. Left (0 + 255 / 2) / 1.5 = 85, right
    // (255 / 2 + 210) / 1.5 = 225.
    fit.fitheight = 1;
    EXPECT_EQ(cellsof(greyimage({{0, 255, 210}}), fit), (std::vector<std::string>{"#."}));
    // An image that fits already keeps a cell a pixel.
    fit.fitwidth = 5;
    EXPECT_EQ(cellsof(greyimage({{0, 255, 210}}), fit), (std::vector<std::string>{"#.."}));
    // The picture written at 8 pixels a cell comes back whole.
    Picture cup = picture({"##..##", ".####.", "..##.."});
    plat::BitImage image = imageofpicture(cup, 8);
    ASSERT_EQ(image.width, 48);
    ASSERT_EQ(image.height, 24);
    plat::GreyImage grey;
    std::string error;
    ASSERT_TRUE(readpbm(pbmbytes(image), grey, error)) << error;
    fit.fitwidth = 6;
    fit.fitheight = 3;
    EXPECT_EQ(cellsof(grey, fit), rowsof(cup));
}

TEST(Images, AnImageLargerThanAPuzzleNeedsFitting)
{
    plat::GreyImage image;
    image.width = 201;
    image.height = 1;
    image.levels.assign(201, 0);
    EXPECT_EQ(pictureofimage(image, {}).error,
              "the image is 201 x 1 pixels; a puzzle is at most 200 x 200 cells (--fit scales it down)");
}

// An image given as rows of '#' (black) and '.' (white) pixels.
plat::GreyImage pixels(const std::vector<std::string>& rows)
{
    std::vector<std::vector<int>> levels;
    for (const std::string& row : rows) {
        levels.emplace_back();
        for (char ch : row)
            levels.back().push_back(ch == '#' ? 0 : 255);
    }
    return greyimage(levels);
}

plat::GreyImage greyof(const plat::BitImage& bits)
{
    plat::GreyImage image;
    std::string error;
    EXPECT_TRUE(readpbm(pbmbytes(bits), image, error)) << error;
    return image;
}

TEST(Blocks, TheBlockSizeIsTheLargestGridOfWholeSquareBlocks)
{
    struct Case {
        const char* name;
        plat::GreyImage image;
        int size;
    };
    const Case cases[] = {
        {"a pixel a cell", pixels({"#.", ".#"}), 1},
        {"2 x 2 blocks", pixels({"##..", "##..", "..##", "..##"}), 2},
        {"runs of 2 and 4 on a side of 6", pixels({"####..", "####..", "......", "......", "##..##", "##..##"}), 2},
        {"blocks off the grid's corner", pixels({".##.", ".##.", ".##.", ".##."}), 1},
        {"wide blocks are not square", pixels({"##..", "..##"}), 1},
        {"tall blocks are not square", pixels({"#.", "#.", ".#", ".#"}), 1},
        {"white, 4 x 6: the sides alone", pixels({"....", "....", "....", "....", "....", "...."}), 2},
        {"the cup at 3 pixels a cell", greyof(imageofpicture(picture({"##..##", ".####.", "..##.."}), 3)), 3},
        {"2 x 2 cells at 5 pixels, all filled", greyof(imageofpicture(picture({"##", "##"}), 5)), 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(blocksize(c.image, 128), c.size) << c.name;
}

TEST(Blocks, AnImageIsReadAtItsRecordedElseItsFoundElseTheGivenBlockSize)
{
    const std::vector<std::string> full = {"####", "####", "####", "####"};
    plat::GreyImage written = greyof(imageofpicture(picture(full), 8));
    ASSERT_EQ(written.cell, 8);
    // All black, 32 x 32: read at the size it records, not as one block.
    EXPECT_EQ(cellsof(written), full);
    // The same pixels with nothing recorded are one cell.
    plat::GreyImage bare = written;
    bare.cell = 0;
    EXPECT_EQ(cellsof(bare), (std::vector<std::string>{"#"}));
    // --cell says it.
    ImageReading given;
    given.cell = 16;
    EXPECT_EQ(cellsof(bare, given), (std::vector<std::string>{"##", "##"}));

    // A recorded size the pixels no longer keep (drawn over since) gives
    // way to the blocks found.
    plat::GreyImage drawn = pixels({"##..", "##..", "....", "...."});
    drawn.cell = 4;
    EXPECT_EQ(cellsof(drawn), (std::vector<std::string>{"#.", ".."}));

    // --cell averages each block, so a speck of noise is no matter.
    plat::GreyImage noisy = pixels({"##..", "#...", "....", "...#"});
    given.cell = 2;
    EXPECT_EQ(cellsof(noisy, given), (std::vector<std::string>{"#.", ".."}));
    given.cell = 3;
    EXPECT_EQ(pictureofimage(noisy, given).error,
              "the image is 4 x 4 pixels, which cells of 3 pixels a side do not fill");

    // A picture of more cells than a puzzle holds is refused in cells.
    plat::GreyImage wide = greyof(imageofpicture(picture({std::string(201, '#')}), 2));
    EXPECT_EQ(pictureofimage(wide, {}).error,
              "the image is 201 x 1 cells of 2 pixels; a puzzle is at most 200 x 200 cells (--fit scales it down)");
}

TEST(Blocks, BothImageFormatsRecordTheBlockSizeTheyAreDrawnIn)
{
    plat::BitImage bits = imageofpicture(picture({"#.", ".#"}), 3);
    EXPECT_EQ(pbmbytes(bits).substr(0, 22), "P4\n# Tovarin cell 3\n6 ");
    std::string bytes, error;
    ASSERT_TRUE(plat::encode_bit_png(bits, bytes, error)) << error;
    plat::GreyImage image;
    ASSERT_TRUE(plat::decode_grey_png(bytes, image, error)) << error;
    EXPECT_EQ(image.cell, 3);

    // Another writer's comments are comments only.
    const std::pair<const char*, int> comments[] = {
        {"P1\n# Tovarin cell 2\n2 2\n1100", 2},
        {"P1\n#   Tovarin cell   12\n2 2\n1100", 12},
        {"P1\n# Tovarin cellar 2\n2 2\n1100", 0},
        {"P1\n# Tovarin cell 2x\n2 2\n1100", 0},
        {"P1\n# Tovarin cell 99999\n2 2\n1100", 0},
        {"P1\n# made by hand\n2 2\n1100", 0},
    };
    for (auto [text, cell] : comments) {
        ASSERT_TRUE(readpbm(text, image, error)) << text << ": " << error;
        EXPECT_EQ(image.cell, cell) << text;
    }
}

// An RGBA PNG written with libpng: black, white, transparent black, and
// black at a quarter's cover.
std::string rgbapng()
{
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &bytes, [](png_structp p, png_bytep data, png_size_t n) {
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(data), n);
        },
        nullptr);
    png_set_IHDR(png, info, 4, 1, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_interlace_handling(png);
    png_byte row[] = {0, 0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 64};
    for (int pass = 0; pass < 7; ++pass)
        png_write_row(png, row);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

TEST(Images, PngPixelsAreLaidOverWhite)
{
    plat::GreyImage image;
    std::string error;
    ASSERT_TRUE(plat::decode_grey_png(rgbapng(), image, error)) << error;
    ASSERT_EQ(image.width, 4);
    EXPECT_EQ(image.levels, (std::vector<std::uint8_t>{0, 255, 255, 191}));

    // The bitmap written reads back pixel for pixel.
    plat::BitImage bits = plat::whiteimage(3, 2);
    bits.setblack(0, 0);
    bits.setblack(2, 1);
    std::string bytes;
    ASSERT_TRUE(plat::encode_bit_png(bits, bytes, error)) << error;
    ASSERT_TRUE(plat::decode_grey_png(bytes, image, error)) << error;
    EXPECT_EQ(image.levels, (std::vector<std::uint8_t>{0, 255, 255, 255, 255, 0}));

    EXPECT_FALSE(plat::decode_grey_png("GIF89a", image, error));
    EXPECT_EQ(error, "not a PNG file");
    EXPECT_FALSE(plat::decode_grey_png(bytes.substr(0, bytes.size() / 2), image, error));
    EXPECT_FALSE(error.empty());
}

TEST(Images, APngBeyondTheLimitIsRefusedNamingIt)
{
    struct Case {
        int width, height;
        bool read;
    };
    const Case cases[] = {{4096, 1, true}, {1, 4096, true}, {4097, 1, false}, {1, 4097, false}};
    for (const Case& c : cases) {
        std::string bytes, error;
        ASSERT_TRUE(plat::encode_bit_png(plat::whiteimage(c.width, c.height), bytes, error)) << error;
        plat::GreyImage image;
        EXPECT_EQ(plat::decode_grey_png(bytes, image, error), c.read) << c.width << " x " << c.height;
        if (c.read)
            EXPECT_EQ(image.levels.size(), 4096u);
        else
            EXPECT_EQ(error, "the image is larger than 4096 pixels a side");
    }
}

}  // namespace
