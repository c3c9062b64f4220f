#include "foreign/image.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "system/language.h"

namespace foreign {

namespace {

// How much of pixel i, the span [i, i + 1), lies within [from, to).
double overlap(int i, double from, double to) { return std::max(0.0, std::min(to, i + 1.0) - std::max(from, double(i))); }

// Each cell the mean level of the pixels it covers, a pixel partly covered
// counting by the part.
Picture averaged(const plat::GreyImage& image, int cols, int rows, int threshold)
{
    Picture picture = emptypicture(cols, rows);
    double spanx = double(image.width) / cols;
    double spany = double(image.height) / rows;
    std::vector<double> rowsum(image.width);
    for (int r = 0; r < rows; ++r) {
        double top = r * spany, bottom = (r + 1) * spany;
        std::fill(rowsum.begin(), rowsum.end(), 0.0);
        for (int y = static_cast<int>(top); y < image.height && y < bottom; ++y) {
            double weight = overlap(y, top, bottom);
            for (int x = 0; x < image.width; ++x)
                rowsum[x] += weight * image.at(x, y);
        }
        for (int c = 0; c < cols; ++c) {
            double left = c * spanx, right = (c + 1) * spanx;
            double sum = 0;
            for (int x = static_cast<int>(left); x < image.width && x < right; ++x)
                sum += overlap(x, left, right) * rowsum[x];
            picture.set(r, c, sum / (spanx * spany) < threshold);
        }
    }
    return picture;
}

}  // namespace

int blocksize(const plat::GreyImage& image, int threshold)
{
    // Every run of filled or of empty pixels along a row or a column is a
    // whole number of blocks, and so are the sides: the blocks are the
    // greatest common divisor of them all.
    int size = std::gcd(image.width, image.height);
    auto runs = [&](int lines, int length, auto filled) {
        for (int line = 0; line < lines && size > 1; ++line) {
            int run = 1;
            for (int i = 1; i < length; ++i) {
                if (filled(line, i) == filled(line, i - 1)) {
                    ++run;
                    continue;
                }
                size = std::gcd(size, run);
                run = 1;
            }
        }
    };
    runs(image.height, image.width, [&](int y, int x) { return image.at(x, y) < threshold; });
    runs(image.width, image.height, [&](int x, int y) { return image.at(x, y) < threshold; });
    return size;
}

ForeignRead pictureofimage(const plat::GreyImage& image, const ImageReading& how, const ReadLimits& limits)
{
    ForeignRead result;
    int cell = how.cell;
    if (cell > 0 && (image.width % cell != 0 || image.height % cell != 0)) {
        result.error = plat::formatted(_("the image is %d x %d pixels, which cells of %d pixels a side do not fill"),
                                       image.width, image.height, cell);
        return result;
    }
    if (cell == 0) {
        int found = blocksize(image, how.threshold);
        cell = image.cell > 0 && found % image.cell == 0 ? image.cell : found;
    }
    int cols = image.width / cell;
    int rows = image.height / cell;
    bool fit = how.fitwidth > 0 && how.fitheight > 0;
    if (fit && (cols > how.fitwidth || rows > how.fitheight)) {
        double shrink = std::max(double(cols) / how.fitwidth, double(rows) / how.fitheight);
        cols = std::clamp(static_cast<int>(std::lround(cols / shrink)), 1, how.fitwidth);
        rows = std::clamp(static_cast<int>(std::lround(rows / shrink)), 1, how.fitheight);
    }
    if ((cols > limits.maxside || rows > limits.maxside) && cell > 1) {
        result.error = plat::formatted(_("the image is %d x %d cells of %d pixels; a puzzle is at most %d x %d cells "
                                         "(--fit scales it down)"),
                                       cols, rows, cell, limits.maxside, limits.maxside);
        return result;
    }
    if (cols > limits.maxside || rows > limits.maxside) {
        result.error = plat::formatted(_("the image is %d x %d pixels; a puzzle is at most %d x %d cells (--fit "
                                         "scales it down)"),
                                       cols, rows, limits.maxside, limits.maxside);
        return result;
    }
    Picture picture = averaged(image, cols, rows, how.threshold);
    result.puzzles.push_back(nonogramof(picture));
    return result;
}

plat::BitImage imageofpicture(const Picture& picture, int scale)
{
    plat::BitImage image = plat::whiteimage(picture.width * scale, picture.height * scale);
    image.cell = scale;
    for (int r = 0; r < picture.height; ++r)
        for (int c = 0; c < picture.width; ++c)
            if (picture.at(r, c))
                for (int y = r * scale; y < (r + 1) * scale; ++y)
                    for (int x = c * scale; x < (c + 1) * scale; ++x)
                        image.setblack(x, y);
    return image;
}

}  // namespace foreign
