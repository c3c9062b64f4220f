// A page made by tovprint seen as pixels, and the check that it shows a screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "system/screen_image.h"

struct GrayImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // 0 black to 255 white
    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A page of a PDF (the first unless told) rendered by poppler at `dpi`.
GrayImage render_pdf(const std::string& pdf, int dpi, int page = 1);
// A PNG page, as grey levels.
GrayImage load_png(const std::string& png);
// The page size pdfinfo reports, "595 x 842" for A4.
std::string pdf_page_size(const std::string& pdf);

// The page shows exactly the drawn pixels of the screen in black on white,
// at one scale across and down, centred, within half-inch margins.
// `pixels_per_point` is the page image's resolution; with `crisp` every pixel
// of the page must be pure black or pure white.
testing::AssertionResult page_shows(const plat::ScreenImage& screen, const GrayImage& page, double pixels_per_point,
                                    bool crisp);

// Where on the page the screen's pixel (x, y) lies, for tests that look at a few.
struct PageMapping {
    double left = 0, top = 0, scale = 0;
    int screen_left = 0, screen_top = 0;
    std::uint8_t at(const GrayImage& page, int x, int y) const;
};
PageMapping mapping_of(const plat::ScreenImage& screen, const GrayImage& page);
