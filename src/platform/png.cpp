#include "platform/png.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/atomic_file.h"

namespace plat {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

void on_png_error(png_structp png, png_const_charp message)
{
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    *error = message;
    png_longjmp(png, 1);
}

void on_png_warning(png_structp, png_const_charp) {}

void append_png_bytes(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

}  // namespace

bool write_screen_png(const std::string& path, const ScreenImage& screen, std::string& error)
{
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, on_png_error, on_png_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    std::vector<png_bytep> rows(SCREEN_HEIGHT);
    volatile bool ok = false;  // survives the longjmp of a libpng error
    if (setjmp(png_jmpbuf(png)) == 0) {
        // The image is made in memory, then replaces the file whole.
        png_set_write_fn(png, &bytes, append_png_bytes, nullptr);
        png_set_IHDR(png, info, SCREEN_WIDTH, SCREEN_HEIGHT, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_color colours[PALETTE_SIZE];
        for (int i = 0; i < PALETTE_SIZE; ++i) {
            const Level& l = screen.palette[i];
            colours[i] = {channel(l.r), channel(l.g), channel(l.b)};
        }
        png_set_PLTE(png, info, colours, PALETTE_SIZE);
        png_write_info(png, info);
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            rows[y] = const_cast<png_bytep>(&screen.plane[y * SCREEN_WIDTH]);
        png_write_image(png, rows.data());
        png_write_end(png, info);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    if (!ok)
        return false;
    if (int reason = write_atomically(path, bytes)) {
        error = path + ": " + std::strerror(reason);
        return false;
    }
    return true;
}

bool read_screen_png(const std::string& path, ScreenImage& screen, std::string& error)
{
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    unsigned char signature[8];
    if (std::fread(signature, 1, 8, file.get()) != 8 || png_sig_cmp(signature, 0, 8) != 0) {
        error = path + ": not a PNG file";
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, on_png_error, on_png_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory";
        return false;
    }
    volatile bool ok = false;  // survives the longjmp of a libpng error
    std::vector<png_byte> pixels;
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file.get());
        png_set_sig_bytes(png, 8);
        png_read_info(png, info);
        png_uint_32 width = 0, height = 0;
        int depth = 0, type = 0;
        png_get_IHDR(png, info, &width, &height, &depth, &type, nullptr, nullptr, nullptr);
        png_colorp colours = nullptr;
        int count = 0;
        if (width != SCREEN_WIDTH || height != SCREEN_HEIGHT || type != PNG_COLOR_TYPE_PALETTE) {
            error = path + ": not a 640 x 400 indexed screen";
        } else if (!png_get_PLTE(png, info, &colours, &count) || count > PALETTE_SIZE) {
            error = path + ": not a 16-colour screen";
        } else {
            if (depth < 8)
                png_set_packing(png);
            png_read_update_info(png, info);
            pixels.resize(static_cast<std::size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT);
            rows.resize(SCREEN_HEIGHT);
            for (int y = 0; y < SCREEN_HEIGHT; ++y)
                rows[y] = &pixels[static_cast<std::size_t>(y) * SCREEN_WIDTH];
            png_read_image(png, rows.data());
            screen.palette = {};
            for (int i = 0; i < count; ++i)
                screen.palette[i] = {static_cast<std::uint8_t>(colours[i].red / 17),
                                     static_cast<std::uint8_t>(colours[i].green / 17),
                                     static_cast<std::uint8_t>(colours[i].blue / 17)};
            ok = true;
            for (std::size_t i = 0; i < pixels.size(); ++i) {
                if (pixels[i] >= count) {
                    error = path + ": pixel outside the palette";
                    ok = false;
                    break;
                }
                screen.plane[i] = pixels[i];
            }
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return ok;
}

}  // namespace plat
