// PNG files built to inflate far beyond what their image needs: tovconv
// reads the pixels and nothing more, however much the rest would come to.
#include <gtest/gtest.h>

#include <chrono>

#include "conv.h"
#include "support/png_chunks.h"

namespace {

using namespace std::chrono_literals;

constexpr int SIDE = 8;

// The IHDR of an 8 x 8 grey image, 8 bits a pixel.
std::string header()
{
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", be32(SIDE) + be32(SIDE) + std::string("\x08\x00\0\0\0", 5));
}

// The rows of a black image (each its filter byte and 8 zeros), then `gib`
// GiB of zeros in the same stream: some 1 KB of file for every MiB.
std::string inflating_idat(int gib)
{
    z_stream z{};
    deflateInit(&z, 9);
    // The zeros after the rows fill the window, so that every later MiB of
    // zeros compresses to the same bytes.
    std::string stream = deflated(z, std::string(SIDE * (SIDE + 1) + (64 << 10), '\0'), Z_SYNC_FLUSH);
    const std::string mib = deflated(z, std::string(1 << 20, '\0'), Z_SYNC_FLUSH);
    for (int i = 0; i < (gib << 10); ++i)
        stream += mib;
    stream += deflated(z, "", Z_FINISH);
    deflateEnd(&z);
    std::string chunks;
    for (std::size_t at = 0; at < stream.size(); at += 1 << 20)
        chunks += chunk("IDAT", stream.substr(at, 1 << 20));
    return chunks;
}

std::string black_idat() { return chunk("IDAT", deflated(std::string(SIDE * (SIDE + 1), '\0'))); }

// 1,000 compressed text chunks before the pixels, 7.9 MB each inflated.
std::string texts_before_pixels(bool international)
{
    const std::string text = deflated(std::string(7900000, 'a'));
    const std::string one = international ? chunk("iTXt", std::string("Comment\0\x01\0en\0\0", 14) + text)
                                          : chunk("zTXt", std::string("Comment\0\0", 9) + text);
    std::string chunks;
    for (int i = 0; i < 1000; ++i)
        chunks += one;
    return header() + chunks + black_idat() + chunk("IEND", "");
}

TEST(ImageBombs, APngIsReadNoFurtherThanItsPixels)
{
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        // Inflating it all would take some 20 seconds.
        {"idat", header() + inflating_idat(8) + chunk("IEND", "")},
        // Inflating every text would take some 30 seconds.
        {"ztxt", texts_before_pixels(false)},
        {"itxt", texts_before_pixels(true)},
    };
    const std::vector<std::string> black(SIDE, std::string(SIDE, '#'));
    for (const auto& c : cases) {
        TempDir dir;
        write_file(dir / "bomb.png", c.file);
        Command command;
        // All black, the image's blocks could be of any size: --cell 1 reads
        // it a pixel a cell.
        command.args = {TOVCONV_PROGRAM, "--cell", "1", "bomb.png", "bomb.dat"};
        command.dir = dir.path;
        command.limit = 10s;
        const Ran ran = run(command);
        EXPECT_FALSE(ran.timed_out) << c.name << ran.describe();
        EXPECT_EQ(ran.status, 0) << c.name << ran.describe();
        EXPECT_EQ(cellsoffile(dir / "bomb.dat"), black) << c.name << ran.describe();
    }
}

}  // namespace
