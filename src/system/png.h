// The screen as a PNG file: 640 x 400, indexed, the 16 entries at their levels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "system/screen_image.h"

namespace plat {

// The screen's PNG file's bytes. False with the reason in `error` when
// libpng fails.
bool encode_screen_png(const ScreenImage& screen, std::string& bytes, std::string& error);

// The writers replace the file whole (plat::write_atomically). They return
// false with a message in `error` on failure; `warning` says when the file
// is written but its folder could not be synced, and is empty otherwise.
// Paths are as the host names them (UTF-8).
bool write_screen_png(const std::string& path, const ScreenImage& screen, std::string& error, std::string& warning);
// Any picture as a PNG file: `rgba` holds red, green, blue and alpha (not
// premultiplied) for width x height pixels, row by row from the top left.
bool write_rgba_png(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                    std::string& error, std::string& warning);

// False with a message in `error` on failure. Accepts only a 640 x 400
// indexed image with at most 16 palette entries.
bool read_screen_png(const std::string& path, ScreenImage& screen, std::string& error);

}  // namespace plat
