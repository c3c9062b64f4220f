// Pictures from images and images of pictures, whatever the image format.
#pragma once

#include "foreign/nonogram.h"
#include "system/png_image.h"

namespace foreign {

struct ImageReading {
    int threshold = 128;  // a level below it is a filled cell
    // When both are above 0, a picture of more than fitwidth x fitheight
    // cells is scaled down to fit, keeping its aspect ratio.
    int fitwidth = 0;
    int fitheight = 0;
    // Pixels a side of a cell; 0 to find it from the pixels.
    int cell = 0;
};

// The largest block size of a grid of square blocks, laid from the image's
// top left corner, in which every block is wholly filled or wholly empty:
// 1 for an image with no such grid.
int blocksize(const plat::GreyImage& image, int threshold);

// The image as a picture, each block of `how.cell` pixels a side a cell.
// Without it, the block size the image records when its blocks are whole,
// else the largest one whose blocks are (so an image drawn at 8 pixels a
// cell is read at 8, a pixel a cell when nothing larger fits). A cell is
// the average of the pixels it covers, also when the picture is scaled
// down to fit. Its puzzle carries the picture's clues. Refused when the
// picture is larger than the limits allow.
ForeignRead pictureofimage(const plat::GreyImage& image, const ImageReading& how,
                           const ReadLimits& limits = FOREIGN_LIMITS);

// The picture at `scale` pixels a cell: filled cells black, empty ones
// white; the image records `scale` as its block size.
plat::BitImage imageofpicture(const Picture& picture, int scale);

}  // namespace foreign
