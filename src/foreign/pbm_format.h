// The portable bitmap: "P1" (plain, a digit a pixel) or "P4" (raw, a bit a
// pixel), 1 black; comments from "#" to the line's end in the header.
#pragma once

#include <string>
#include <string_view>

#include "system/png_image.h"

namespace foreign {

// The first image of the file as grey levels (black 0, white 255). False
// with what is wrong in `error`; images beyond MAXIMAGESIDE a side are
// refused before their pixels are read.
bool readpbm(std::string_view bytes, plat::GreyImage& image, std::string& error);
// The image as a raw ("P4") bitmap.
std::string pbmbytes(const plat::BitImage& image);

}  // namespace foreign
