// Pictures as images: any PNG file read as grey levels, and black-on-white
// images, one bit a pixel, written as PNG. The image formats other than PNG
// are read and written above this layer; they share these two records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Grey levels laid over white, 0 black to 255 white, row by row: a
// transparent pixel is white.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> levels;  // index y * width + x
    // Pixels a side of the square blocks its writer drew it in, as the file
    // records it (CELL_KEYWORD); 0 when it records none. Only a hint: the
    // pixels may have been changed since.
    int cell = 0;

    std::uint8_t at(int x, int y) const { return levels[static_cast<std::size_t>(y) * width + x]; }
};

// One bit a pixel, 1 black, each row packed into whole bytes with the
// leftmost pixel in the highest bit (as PBM's raw raster is).
struct BitImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bits;
    int cell = 0;  // the block size recorded with it, when above 0

    std::size_t rowbytes() const { return (static_cast<std::size_t>(width) + 7) / 8; }
    bool black(int x, int y) const { return bits[y * rowbytes() + x / 8] >> (7 - x % 8) & 1; }
    void setblack(int x, int y) { bits[y * rowbytes() + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8)); }
};

BitImage whiteimage(int width, int height);

// The text chunk's keyword, and the PBM header comment's first words, that
// record the block size of an image drawn in blocks.
inline constexpr const char* CELL_KEYWORD = "Tovarin cell";

// The largest image side read: the pixels of a larger one are never
// inflated.
inline constexpr int MAXIMAGESIDE = 4096;

// Decodes the PNG file's bytes: any colour type and depth, interlaced or
// not, the luminance of each pixel laid over white by its alpha. False with
// the reason in `error` for bytes that are no PNG, a damaged one or one
// larger than MAXIMAGESIDE a side.
bool decode_grey_png(std::string_view bytes, GreyImage& image, std::string& error);
// The image as a one-bit greyscale PNG file's bytes. False with the reason in
// `error` when libpng fails.
bool encode_bit_png(const BitImage& image, std::string& bytes, std::string& error);

}  // namespace plat
