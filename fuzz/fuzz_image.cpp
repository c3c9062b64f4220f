// Reads any bytes as the PNG image tovconv makes a picture of, then checks
// the image read: within the size limit, a level for every pixel, and a
// picture made of it, pixel for pixel and a block a cell within a puzzle's
// size, and scaled down to fit.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foreign/image.h"

using namespace foreign;

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    plat::GreyImage image;
    std::string error;
    if (!plat::decode_grey_png(std::string_view(reinterpret_cast<const char*>(data), size), image, error)) {
        check(!error.empty());
        return 0;
    }
    check(image.width >= 1 && image.height >= 1 && image.width <= plat::MAXIMAGESIDE &&
          image.height <= plat::MAXIMAGESIDE);
    check(image.levels.size() == static_cast<std::size_t>(image.width) * image.height);

    // A pixel a cell, and a cell the block size the image records or, when
    // its pixels do not keep it, the largest one they form.
    const int found = blocksize(image, 128);
    check(found >= 1 && image.width % found == 0 && image.height % found == 0);
    const int cell = image.cell > 0 && found % image.cell == 0 ? image.cell : found;
    for (int given : {1, 0}) {
        ImageReading how;
        how.cell = given;
        const int expected = given ? given : cell;
        ForeignRead whole = pictureofimage(image, how);
        const int cols = image.width / expected, rows = image.height / expected;
        bool fits = cols <= FOREIGN_LIMITS.maxside && rows <= FOREIGN_LIMITS.maxside;
        check(whole.ok() == fits);
        if (fits) {
            const Nonogram& puzzle = whole.puzzles[0];
            check(puzzle.width == cols && puzzle.height == rows);
            check(puzzle.goal && !goalmismatch(puzzle));
        }
    }

    ImageReading fit;
    fit.fitwidth = 7;
    fit.fitheight = 5;
    ForeignRead small = pictureofimage(image, fit);
    check(small.ok());
    check(small.puzzles[0].width <= 7 && small.puzzles[0].height <= 5);
    check(!goalmismatch(small.puzzles[0]));
    return 0;
}
