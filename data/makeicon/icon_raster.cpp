#include "icon_raster.h"

#include <algorithm>
#include <array>

namespace {

// Samples along each side of a pixel: coverage in steps of 1/64 is finer
// than the eye tells apart at icon sizes.
constexpr int SAMPLES = 8;

// How far v lies inside a rounded corner's reach along one axis: 0 between
// the corners.
double intocorner(double v)
{
    if (v < ICON_CORNER)
        return ICON_CORNER - v;
    if (v > ICON_UNITS - ICON_CORNER)
        return v - (ICON_UNITS - ICON_CORNER);
    return 0;
}

bool onplate(double x, double y)
{
    const double dx = intocorner(x);
    const double dy = intocorner(y);
    return dx * dx + dy * dy <= double(ICON_CORNER) * ICON_CORNER;
}

}  // namespace

std::vector<std::uint8_t> rasterise(const std::vector<IconRect>& rects, int size)
{
    // Every edge lies on a whole unit, so the canvas is painted once a unit
    // and the pixels sample that.
    std::vector<IconColour> units(ICON_UNITS * ICON_UNITS, ICON_PLATE);
    for (const IconRect& r : rects)
        for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, ICON_UNITS); ++y)
            for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, ICON_UNITS); ++x)
                units[y * ICON_UNITS + x] = r.colour;

    const double unit = double(ICON_UNITS) / size;  // units a pixel
    std::vector<std::uint8_t> rgba(std::size_t(size) * size * 4);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            std::array<double, 3> sum{};
            int covered = 0;
            for (int sy = 0; sy < SAMPLES; ++sy)
                for (int sx = 0; sx < SAMPLES; ++sx) {
                    const double x = (px + (sx + 0.5) / SAMPLES) * unit;
                    const double y = (py + (sy + 0.5) / SAMPLES) * unit;
                    if (!onplate(x, y))
                        continue;
                    ++covered;
                    const IconColour colour = units[int(y) * ICON_UNITS + int(x)];
                    sum[0] += colour.r;
                    sum[1] += colour.g;
                    sum[2] += colour.b;
                }
            std::uint8_t* p = &rgba[(std::size_t(py) * size + px) * 4];
            // Colour is averaged over the covered samples only: the alpha
            // carries the coverage, so edges do not darken twice.
            for (int i = 0; i < 3; ++i)
                p[i] = covered ? std::uint8_t(sum[i] / covered + 0.5) : 0;
            p[3] = std::uint8_t((255 * covered + SAMPLES * SAMPLES / 2) / (SAMPLES * SAMPLES));
        }
    return rgba;
}
