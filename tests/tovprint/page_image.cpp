/*
 * Gets a page as grey levels, either by running pdftoppm on a PDF or by loading a PNG through
 * cairo, and compares it with the screen it should show. The comparison rests on two bounding
 * boxes, one round the nonzero pixels of the screen and one round the dark pixels of the page:
 * their widths give the scale and their corners the offset. page_shows checks the geometry first,
 * then samples the page through that mapping. A page that cannot be decoded is recorded as a
 * failed expectation and comes back as an empty image, which page_shows reports as "no page".
 */
#include "page_image.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "tovprint/process.h"
#include "support/program.h"
#include "support/temp_dir.h"
#include "system/program_search.h"

namespace {

struct Box {
    int left, top, right, bottom;  // right and bottom one past the last
    // One dark pixel widens the box both ways, so the width alone tells whether there was any.
    bool empty() const { return right <= left; }
};

template <typename IsDark>
Box box_of(int width, int height, IsDark dark)
{
    // Starts inside out, so the first dark pixel sets all four sides: one at (3, 5) alone gives
    // {3, 5, 4, 6}. With none the box stays as it is here and counts as empty.
    Box box{width, height, 0, 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (dark(x, y)) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}

Box screen_box(const plat::ScreenImage& screen)
{
    return box_of(plat::SCREEN_WIDTH, plat::SCREEN_HEIGHT, [&](int x, int y) { return screen.at(x, y) != 0; });
}

Box page_box(const GrayImage& page)
{
    // Smoothed edges are grey, so a pixel counts as ink from the darker half on. page_shows
    // samples with the same limit.
    return box_of(page.width, page.height, [&](int x, int y) { return page.at(x, y) < 128; });
}

}  // namespace

GrayImage render_pdf(const std::string& pdf, int dpi, int page)
{
    GrayImage image;
    std::string pdftoppm = plat::find_program("pdftoppm").path;
    EXPECT_FALSE(pdftoppm.empty()) << "pdftoppm (poppler-utils) is needed";
    TempDir dir;
    // With -singlefile the name gets no page number, and -gray makes it a PGM, hence page.pgm
    // below.
    Ran ran = run({pdftoppm, "-r", std::to_string(dpi), "-gray", "-f", std::to_string(page), "-l",
                   std::to_string(page), "-singlefile", pdf, dir / "page"});
    EXPECT_EQ(ran.status, 0) << ran.describe();
    std::string bytes = read_file(dir / "page.pgm");
    std::istringstream header(bytes);
    std::string magic;
    int maximum = 0;
    header >> magic >> image.width >> image.height >> maximum;
    // One white-space byte parts the header from the samples. For "P5\n1190 1684\n255\n" tellg
    // gives 16 and the samples start at 17.
    std::size_t start = static_cast<std::size_t>(header.tellg()) + 1;
    std::size_t size = static_cast<std::size_t>(image.width) * image.height;
    EXPECT_EQ(magic, "P5");
    EXPECT_GE(bytes.size(), start + size);
    // EXPECT does not leave the function, so the length is tested again before the copy, which
    // would otherwise run past the end of bytes.
    if (magic == "P5" && bytes.size() >= start + size)
        image.pixels.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                            bytes.begin() + static_cast<std::ptrdiff_t>(start + size));
    else
        image = {};
    return image;
}

GrayImage load_png(const std::string& png)
{
    GrayImage image;
    cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
    EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS) << png;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        // Cairo wants pending drawing flushed before the pixel memory is read directly.
        cairo_surface_flush(surface);
        image.width = cairo_image_surface_get_width(surface);
        image.height = cairo_image_surface_get_height(surface);
        int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                // Rows lie stride bytes apart, which need not be 4 * width. The word holds red,
                // green and blue below a top byte that is ignored; their mean is the grey, so pure
                // red gives 85.
                std::uint32_t pixel = *reinterpret_cast<const std::uint32_t*>(data + y * stride + 4 * x);
                image.pixels.push_back(
                    static_cast<std::uint8_t>((((pixel >> 16) & 255) + ((pixel >> 8) & 255) + (pixel & 255)) / 3));
            }
    }
    cairo_surface_destroy(surface);
    return image;
}

std::string pdf_page_size(const std::string& pdf)
{
    std::string pdfinfo = plat::find_program("pdfinfo").path;
    EXPECT_FALSE(pdfinfo.empty()) << "pdfinfo (poppler-utils) is needed";
    Ran ran = run({pdfinfo, pdf});
    std::size_t at = ran.out.find("Page size:");
    if (at == std::string::npos)
        return "no page size: " + ran.out + ran.err;
    // The label is 10 characters long. "Page size:      595 x 842 pts (A4)" is cut at " pts" and
    // loses its leading blanks, leaving "595 x 842".
    std::string line = ran.out.substr(at + 10, ran.out.find('\n', at) - at - 10);
    std::size_t pts = line.find(" pts");
    line = line.substr(0, pts);
    return line.substr(line.find_first_not_of(' '));
}

PageMapping mapping_of(const plat::ScreenImage& screen, const GrayImage& page)
{
    Box s = screen_box(screen), p = page_box(page);
    PageMapping mapping;
    if (s.empty() || p.empty())
        return mapping;
    mapping.left = p.left;
    mapping.top = p.top;
    // Taken from the widths alone; page_shows uses the heights as an independent check. If either
    // box is empty the scale stays 0.
    mapping.scale = static_cast<double>(p.right - p.left) / (s.right - s.left);
    mapping.screen_left = s.left;
    mapping.screen_top = s.top;
    return mapping;
}

std::uint8_t PageMapping::at(const GrayImage& page, int x, int y) const
{
    // The half aims at the middle of the enlarged pixel, away from smoothed edges. With left 100,
    // screen_left 10 and scale 2, x = 12 gives 100 + 2.5 * 2 = 105.
    int px = static_cast<int>(std::floor(left + (x - screen_left + 0.5) * scale));
    int py = static_cast<int>(std::floor(top + (y - screen_top + 0.5) * scale));
    return page.at(std::clamp(px, 0, page.width - 1), std::clamp(py, 0, page.height - 1));
}

testing::AssertionResult page_shows(const plat::ScreenImage& screen, const GrayImage& page, double pixels_per_point,
                                    bool crisp)
{
    Box s = screen_box(screen), p = page_box(page);
    if (page.pixels.empty())
        return testing::AssertionFailure() << "no page";
    if (p.empty())
        return testing::AssertionFailure() << "the page is blank";
    PageMapping m = mapping_of(screen, page);
    double expected_height = (s.bottom - s.top) * m.scale;
    // Allows for edges rounded to whole pixels: 400 rows at scale 2 should be 800 high, so 801
    // passes and 802 fails.
    if (std::abs((p.bottom - p.top) - expected_height) > 1.5)
        return testing::AssertionFailure() << "scaled " << m.scale << " across but "
                                           << (p.bottom - p.top) / double(s.bottom - s.top) << " down";
    if (std::abs(p.left - (page.width - p.right)) > 2 || std::abs(p.top - (page.height - p.bottom)) > 2)
        return testing::AssertionFailure() << "not centred: margins " << p.left << ", " << page.width - p.right
                                           << " across and " << p.top << ", " << page.height - p.bottom << " down";
    // 36 points are half an inch, less one pixel for rounding: 71 at 2 pixels per point. Left and
    // top are enough, as the centring test has already tied the opposite margins to them.
    double margin = 36 * pixels_per_point - 1;
    if (p.left < margin || p.top < margin)
        return testing::AssertionFailure() << "inside the margins: at " << p.left << ", " << p.top;
    int wrong = 0;
    std::ostringstream where;
    for (int y = s.top; y < s.bottom; ++y)
        for (int x = s.left; x < s.right; ++x) {
            bool drawn = screen.at(x, y) != 0;
            bool black = m.at(page, x, y) < 128;
            // Counts every mismatch but describes only the first five.
            if (drawn != black && ++wrong <= 5)
                where << " (" << x << ", " << y << ") is " << (black ? "black" : "white");
        }
    if (wrong)
        return testing::AssertionFailure() << wrong << " screen pixels wrong on the page:" << where.str();
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) {
            std::uint8_t v = page.at(x, y);
            // p.right and p.bottom are already one past the box, so this leaves a border of one
            // pixel on each side for faint edge greys that page_box did not count.
            bool inside = x >= p.left - 1 && x <= p.right && y >= p.top - 1 && y <= p.bottom;
            if (!inside && v != 255)
                return testing::AssertionFailure() << "the paper is not white at " << x << ", " << y;
            if (crisp && v != 0 && v != 255)
                return testing::AssertionFailure() << "grey " << int(v) << " at " << x << ", " << y;
        }
    return testing::AssertionSuccess() << "scale " << m.scale;
}
