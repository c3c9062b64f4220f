// The type on a puzzle's page, found through fontconfig.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tovprint/cairo_handles.h"

namespace tovprint {

enum class Weight { regular, bold };

// A line of UTF-8 text set in DejaVu Sans (or what fontconfig offers in its
// place) wherever that has the characters, and the rest, a Japanese name
// say, in runs of a font that has them.
class Lettering {
public:
    struct Run {
        std::string text;
        CairoFontFace face;  // never null
    };

    Lettering(std::string_view text, Weight weight);

    const std::vector<Run>& runs() const { return runs_; }

private:
    std::vector<Run> runs_;
};

}  // namespace tovprint
