// Reads any bytes as the PNG image tovconv makes a picture of, then checks
// the image read: within the size limit, a level for every pixel, and a
// picture made of it, pixel for pixel within a puzzle's size and scaled
// down to fit.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foreign/image.h"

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

    ForeignRead whole = pictureofimage(image, {});
    bool fits = image.width <= FOREIGN_LIMITS.maxside && image.height <= FOREIGN_LIMITS.maxside;
    check(whole.ok() == fits);
    if (fits) {
        const Nonogram& puzzle = whole.puzzles[0];
        check(puzzle.width == image.width && puzzle.height == image.height);
        check(puzzle.goal && !goalmismatch(puzzle));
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
