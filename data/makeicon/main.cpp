// makeicon PICTURE OUTPUT [SIZE]: the program's icon drawn from a picture
// file, as a scalable SVG (OUTPUT ending in .svg) or a PNG of SIZE x SIZE
// pixels. Sizes below one pixel a unit show the cells and clues as blocks.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include "files/picture.h"
#include "icon_layout.h"
#include "icon_raster.h"
#include "icon_svg.h"
#include "screen/theboard.h"
#include "system/encoding.h"
#include "system/png.h"

namespace {

int fail(const std::string& message)
{
    std::fprintf(stderr, "makeicon: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4)
        return fail("usage: makeicon PICTURE OUTPUT.svg | makeicon PICTURE OUTPUT.png SIZE");
    const std::string picture = argv[1];
    const std::string output = argv[2];
    const bool svg = std::string_view(output).ends_with(".svg");
    int size = 0;
    if (!svg) {
        size = argc == 4 ? std::atoi(argv[3]) : 0;
        // Whole pixels a cell keep every edge sharp.
        if (size <= 0 || size % ICON_CELLS != 0)
            return fail("a PNG's size must be a positive multiple of " + std::to_string(ICON_CELLS));
    }

    files::FileResult loaded = files::loadfile(screen::board, plat::program_name(picture));
    if (loaded.status == files::FileStatus::cannotopen)
        return fail(picture + ": " + std::strerror(loaded.error));
    if (!loaded.ok())
        return fail(picture + ": not a picture of 0 to 80 columns and rows");
    std::vector<IconRect> rects;
    std::string error;
    const IconDetail detail = svg || size >= ICON_UNITS ? IconDetail::screen : IconDetail::blocks;
    if (!iconrects(detail, rects, error))
        return fail(picture + ": " + error);

    if (svg) {
        std::ofstream out(output, std::ios::binary);
        out << svgtext(rects);
        out.close();
        if (!out)
            return fail(output + ": cannot write");
        return 0;
    }
    std::string warning;
    if (!plat::write_rgba_png(output, size, size, rasterise(rects, size), error, warning))
        return fail(error);
    if (!warning.empty())
        std::fprintf(stderr, "makeicon: %s\n", warning.c_str());
    return 0;
}
