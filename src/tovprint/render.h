// The page itself: white paper, the drawing in black, through cairo.
#pragma once

#include <string>

#include "tovprint/drawing.h"
#include "tovprint/paper.h"

namespace tovprint {

enum class Format { PDF, PNG };

inline constexpr double IMAGE_DPI = 300;  // the resolution of a PNG page

// The page as the bytes of a PDF or PNG file. Returns false with a message
// in `error` when cairo fails.
bool render_page(const Drawing& drawing, const Paper& paper, Format format, std::string& bytes,
                 std::string& error);

}  // namespace tovprint
