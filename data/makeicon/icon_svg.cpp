#include "icon_svg.h"

#include <cstdio>

namespace {

std::string hex(IconColour c)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

}  // namespace

std::string svgtext(const std::vector<IconRect>& rects)
{
    const std::string units = std::to_string(ICON_UNITS);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + units + "\" height=\"" + units +
                      "\" viewBox=\"0 0 " + units + " " + units + "\" shape-rendering=\"crispEdges\">\n";
    svg += "<rect width=\"" + units + "\" height=\"" + units + "\" rx=\"" + std::to_string(ICON_CORNER) +
           "\" fill=\"" + hex(ICON_PLATE) + "\" shape-rendering=\"geometricPrecision\"/>\n";
    // A later rectangle covers an earlier one, so a colour's path is cut
    // where the order of colours would change.
    std::size_t i = 0;
    while (i < rects.size()) {
        const IconColour colour = rects[i].colour;
        std::string d;
        for (; i < rects.size() && rects[i].colour == colour; ++i) {
            const IconRect& r = rects[i];
            d += "M" + std::to_string(r.x) + " " + std::to_string(r.y) + "h" + std::to_string(r.w) + "v" +
                 std::to_string(r.h) + "h-" + std::to_string(r.w) + "z";
        }
        svg += "<path fill=\"" + hex(colour) + "\" d=\"" + d + "\"/>\n";
    }
    svg += "</svg>\n";
    return svg;
}
