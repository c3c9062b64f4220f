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
// say, in runs of a font that has them: the one font fontconfig finds for a
// run where it has them all, else for each character the font for it alone.
class Lettering {
public:
    struct Run {
        std::string text;
        CairoFontFace face;  // never null
    };

    Lettering(std::string_view text, Weight weight);

    const std::vector<Run>& runs() const { return runs_; }
    // The characters no installed font has, each once, in the text's order;
    // they are set in their run's font all the same.
    const std::vector<char32_t>& missing() const { return missing_; }

private:
    std::vector<Run> runs_;
    std::vector<char32_t> missing_;
};

}  // namespace tovprint
