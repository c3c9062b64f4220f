#include "screens.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>

#include "system/png.h"

namespace {

// Digits in the low four columns of an 8 x 8 block, row 0 at the top.
constexpr unsigned char ONES[10][8] = {
    {0x00, 0x0F, 0x09, 0x09, 0x09, 0x09, 0x09, 0x0F}, {0x00, 0x06, 0x02, 0x02, 0x02, 0x02, 0x02, 0x07},
    {0x00, 0x0F, 0x01, 0x01, 0x0F, 0x08, 0x08, 0x0F}, {0x00, 0x0F, 0x01, 0x01, 0x0F, 0x01, 0x01, 0x0F},
    {0x00, 0x09, 0x09, 0x09, 0x0F, 0x01, 0x01, 0x01}, {0x00, 0x0F, 0x08, 0x08, 0x0F, 0x01, 0x01, 0x0F},
    {0x00, 0x0F, 0x08, 0x08, 0x0F, 0x09, 0x09, 0x0F}, {0x00, 0x0F, 0x09, 0x09, 0x01, 0x01, 0x01, 0x01},
    {0x00, 0x0F, 0x09, 0x09, 0x0F, 0x09, 0x09, 0x0F}, {0x00, 0x0F, 0x09, 0x09, 0x0F, 0x01, 0x01, 0x0F},
};

void put(plat::ScreenImage& screen, int x, int y, std::uint8_t colour)
{
    if (x >= 0 && x < plat::SCREEN_WIDTH && y >= 0 && y < plat::SCREEN_HEIGHT)
        screen.plane[y * plat::SCREEN_WIDTH + x] = colour;
}

void number_block(plat::ScreenImage& screen, int n, int left, int top)
{
    for (int row = 0; row < 8; ++row) {
        unsigned bits = n < 10 ? (ONES[n][row] << 2) & 0xFF : (ONES[n / 10][row] << 4) | ONES[n % 10][row];
        for (int column = 0; column < 8; ++column)
            put(screen, left + column, top + row, bits & (0x80 >> column) ? 7 : 0);
    }
}

std::vector<int> runs(const std::vector<bool>& line)
{
    std::vector<int> lengths;
    int run = 0;
    for (bool filled : line) {
        if (filled) {
            ++run;
        } else if (run) {
            lengths.push_back(run);
            run = 0;
        }
    }
    if (run)
        lengths.push_back(run);
    if (lengths.empty())
        lengths.push_back(0);
    return lengths;
}

}  // namespace

plat::ScreenImage puzzle_screen(const std::vector<std::string>& picture, bool show_cells)
{
    plat::ScreenImage screen;
    screen.palette[1] = {0, 0, 8};
    screen.palette[2] = {0, 8, 0};
    screen.palette[4] = {8, 0, 0};
    screen.palette[6] = {12, 12, 0};
    screen.palette[7] = {8, 8, 8};
    const int rows = static_cast<int>(picture.size());
    const int cols = rows ? static_cast<int>(picture[0].size()) : 0;
    for (int i = 0; i <= rows; ++i)
        for (int x = 0; x <= 8 * cols; ++x) {
            put(screen, x, 8 * i, 1);
            if (i % 5 == 0)
                put(screen, x, 8 * i + 1, 1);
        }
    for (int i = 0; i <= cols; ++i)
        for (int y = 0; y <= 8 * rows; ++y) {
            put(screen, 8 * i, y, 1);
            if (i % 5 == 0)
                put(screen, 8 * i + 1, y, 1);
        }
    for (int r = 0; r < rows; ++r) {
        std::vector<bool> line;
        for (int c = 0; c < cols; ++c)
            line.push_back(picture[r][c] == '#');
        std::vector<int> clue = runs(line);
        for (std::size_t k = 0; k < clue.size(); ++k)
            number_block(screen, clue[k], 8 * (cols + 1 + static_cast<int>(k)), 8 * r);
    }
    for (int c = 0; c < cols; ++c) {
        std::vector<bool> line;
        for (int r = 0; r < rows; ++r)
            line.push_back(picture[r][c] == '#');
        std::vector<int> clue = runs(line);
        for (std::size_t k = 0; k < clue.size(); ++k)
            number_block(screen, clue[k], 8 * c, 8 * (rows + 1 + static_cast<int>(k)));
    }
    if (show_cells)
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (picture[r][c] == '#')
                    for (int y = 2; y <= 6; ++y)
                        for (int x = 2; x <= 6; ++x)
                            put(screen, 8 * c + x, 8 * r + y, 2);
    return screen;
}

std::vector<std::string> patterned_picture(int rows, int cols)
{
    std::vector<std::string> picture(rows, std::string(cols, '.'));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if ((r * 7 + c * 3) % 5 < 2 || (r + c) % 11 == 0)
                picture[r][c] = '#';
    return picture;
}

void save_screen(const std::string& path, const plat::ScreenImage& screen)
{
    std::string error;
    std::string warning;
    ASSERT_TRUE(plat::write_screen_png(path, screen, error, warning)) << error;
}

void save_png(const std::string& path, int width, int height, bool palette)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, palette ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color colours[2] = {{0, 0, 0}, {0, 0, 204}};
    if (palette)
        png_set_PLTE(png, info, colours, 2);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<std::size_t>(width) * (palette ? 1 : 3));
    for (std::size_t i = 0; i < row.size(); i += 7)
        row[i] = 1;
    for (int y = 0; y < height; ++y)
        png_write_row(png, row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}
