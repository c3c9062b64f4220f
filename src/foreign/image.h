// Pictures from images and images of pictures, whatever the image format.
#pragma once

#include "foreign/nonogram.h"
#include "system/png_image.h"

struct ImageReading {
    int threshold = 128;  // a level below it is a filled cell
    // When both are above 0, an image larger than fitwidth x fitheight
    // pixels is scaled down to fit, keeping its aspect ratio.
    int fitwidth = 0;
    int fitheight = 0;
};

// The image as a picture, each pixel a cell, or each cell the average of
// the area of pixels it covers when the image is scaled down. Its puzzle
// carries the picture's clues. Refused when the picture is larger than the
// limits allow.
ForeignRead pictureofimage(const plat::GreyImage& image, const ImageReading& how,
                           const ReadLimits& limits = FOREIGN_LIMITS);

// The picture at `scale` pixels a cell: filled cells black, empty ones white.
plat::BitImage imageofpicture(const Picture& picture, int scale);
