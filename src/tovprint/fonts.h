// The type on a puzzle's page, found through fontconfig.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

namespace tovprint {

enum class Weight { regular, bold };

// A line of UTF-8 text set in DejaVu Sans (or what fontconfig offers in its
// place) wherever that has the characters, and the rest, a Japanese name
// say, in runs of a font that has them.
class Lettering {
public:
    struct Run {
        std::string text;
        cairo_font_face_t* face;  // never null
    };

    Lettering(std::string_view text, Weight weight);
    ~Lettering();
    Lettering(const Lettering&) = delete;
    Lettering& operator=(const Lettering&) = delete;

    const std::vector<Run>& runs() const { return runs_; }

private:
    std::vector<Run> runs_;
};

}  // namespace tovprint
