// The screen as a PNG file: 640 x 400, indexed, the 16 entries at their levels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "system/screen_image.h"

namespace plat {

// Both return false with a message in `error` on failure. Paths are as the
// host names them (UTF-8).
bool write_screen_png(const std::string& path, const ScreenImage& screen, std::string& error);
// Accepts only a 640 x 400 indexed image with at most 16 palette entries.
bool read_screen_png(const std::string& path, ScreenImage& screen, std::string& error);

// Any picture as a PNG file: `rgba` holds red, green, blue and alpha (not
// premultiplied) for width x height pixels, row by row from the top left.
bool write_rgba_png(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                    std::string& error);

}  // namespace plat
