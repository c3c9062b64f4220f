#include "system/png.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "system/atomic_file.h"
#include "system/language.h"
#include "system/png_calls.h"
#include "system/png_write.h"
#include "system/regular_file.h"

namespace plat {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The image made in memory replaces the file whole.
bool replace_with(const std::string& path, const std::string& bytes, std::string& error, std::string& warning)
{
    const Replaced written = write_atomically(path, bytes);
    if (!written.ok()) {
        error = path + ": " + std::strerror(written.error);
        return false;
    }
    warning = written.sync_error ? unsynced_warning(path, written.sync_error) : std::string();
    return true;
}

}  // namespace

bool encode_screen_png(const ScreenImage& screen, std::string& bytes, std::string& error)
{
    std::vector<png_bytep> rows(SCREEN_HEIGHT);
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        rows[y] = const_cast<png_bytep>(&screen.plane[y * SCREEN_WIDTH]);
    return encode_png(bytes, error, [&](png_structp png, png_infop info) {
        libpng().png_set_IHDR(png, info, SCREEN_WIDTH, SCREEN_HEIGHT, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_color colours[PALETTE_SIZE];
        for (int i = 0; i < PALETTE_SIZE; ++i) {
            const Level& l = screen.palette[i];
            colours[i] = {channel(l.r), channel(l.g), channel(l.b)};
        }
        libpng().png_set_PLTE(png, info, colours, PALETTE_SIZE);
        libpng().png_write_info(png, info);
        libpng().png_write_image(png, rows.data());
    });
}

bool write_screen_png(const std::string& path, const ScreenImage& screen, std::string& error, std::string& warning)
{
    std::string bytes;
    return encode_screen_png(screen, bytes, error) && replace_with(path, bytes, error, warning);
}

namespace {

// The most of a file the reader takes before the screen's last row: a screen
// needs some 260 KB even stored without compression.
constexpr std::size_t MAX_SCREEN_FILE = 16u << 20;

// What the progressive reader's callbacks share.
struct ScreenRead {
    std::string path;
    std::string error;  // set first by a check of ours, else by libpng
    ScreenImage screen;
    int colours = 0;
    int last_pass = 0;
    bool done = false;  // every row of the screen is in
};

void on_read_error(png_structp png, png_const_charp message)
{
    auto& read = *static_cast<ScreenRead*>(libpng().png_get_error_ptr(png));
    if (read.error.empty())
        read.error = read.path + ": " + message;
    libpng().png_longjmp(png, 1);
}

[[noreturn]] void refuse(png_structp png, ScreenRead& read, const char* why)
{
    read.error = read.path + ": " + why;
    libpng().png_error(png, why);
    // libpng's errors never return; its function, called through a
    // pointer, no longer says so.
    __builtin_unreachable();
}

void on_info(png_structp png, png_infop info)
{
    auto& read = *static_cast<ScreenRead*>(libpng().png_get_progressive_ptr(png));
    png_uint_32 width = 0, height = 0;
    int depth = 0, type = 0;
    libpng().png_get_IHDR(png, info, &width, &height, &depth, &type, nullptr, nullptr, nullptr);
    if (width != SCREEN_WIDTH || height != SCREEN_HEIGHT || type != PNG_COLOR_TYPE_PALETTE)
        refuse(png, read, _("not a 640 x 400 indexed screen"));
    png_colorp colours = nullptr;
    if (!libpng().png_get_PLTE(png, info, &colours, &read.colours) || read.colours > PALETTE_SIZE)
        refuse(png, read, _("not a 16-colour screen"));
    for (int i = 0; i < read.colours; ++i)
        read.screen.palette[i] = {static_cast<std::uint8_t>(colours[i].red / 17),
                                  static_cast<std::uint8_t>(colours[i].green / 17),
                                  static_cast<std::uint8_t>(colours[i].blue / 17)};
    if (depth < 8)
        libpng().png_set_packing(png);
    read.last_pass = libpng().png_set_interlace_handling(png) - 1;
    libpng().png_read_update_info(png, info);
}

void on_row(png_structp png, png_bytep row, png_uint_32 number, int pass)
{
    auto& read = *static_cast<ScreenRead*>(libpng().png_get_progressive_ptr(png));
    if (number >= static_cast<png_uint_32>(SCREEN_HEIGHT))
        return;
    libpng().png_progressive_combine_row(png, &read.screen.plane[static_cast<std::size_t>(number) * SCREEN_WIDTH], row);
    // Nothing after the last row is read, however much it would inflate to.
    if (pass == read.last_pass && number + 1 == static_cast<png_uint_32>(SCREEN_HEIGHT))
        read.done = true;
}

}  // namespace

bool read_screen_png(const std::string& path, ScreenImage& screen, std::string& error)
{
    int failure = 0;
    Descriptor opened = open_regular(path, failure);
    if (!opened.is_open()) {
        error = path + ": " + read_failure(failure);
        return false;
    }
    File file(fdopen(opened.get(), "rb"));
    if (!file) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    opened.release();
    unsigned char signature[8];
    std::size_t got = std::fread(signature, 1, 8, file.get());
    if (got != 8 && std::ferror(file.get())) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    if (!libpng_loaded(error))
        return false;
    if (got != 8 || libpng().png_sig_cmp(signature, 0, 8) != 0) {
        error = plat::formatted(_("%s: not a PNG file"), path.c_str());
        return false;
    }
    auto read = std::make_unique<ScreenRead>();
    read->path = path;
    png_structp png = libpng().png_create_read_struct(PNG_LIBPNG_VER_STRING, read.get(), on_read_error, ignore_png_warning);
    png_infop info = png ? libpng().png_create_info_struct(png) : nullptr;
    if (!info) {
        libpng().png_destroy_read_struct(&png, nullptr, nullptr);
        error = _("out of memory");
        return false;
    }
    std::vector<unsigned char> chunk(65536);
    if (setjmp(png_jump(png)) == 0) {
        // No ancillary chunk tells anything about a screen, and a compressed
        // one could inflate to any size: every one is skipped.
        libpng().png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        // libpng would refuse a size beyond its own limits as "Invalid IHDR
        // data"; any size is taken to the check of the screen's size.
        libpng().png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
        libpng().png_set_progressive_read_fn(png, read.get(), on_info, on_row, nullptr);
        libpng().png_process_data(png, info, signature, 8);
        std::size_t taken = 8;
        while (!read->done && taken <= MAX_SCREEN_FILE) {
            std::size_t n = std::fread(chunk.data(), 1, chunk.size(), file.get());
            if (n == 0)
                break;
            taken += n;
            libpng().png_process_data(png, info, chunk.data(), n);
        }
        if (!read->done && std::ferror(file.get()))
            read->error = path + ": " + std::strerror(errno);
        else if (!read->done)
            read->error = plat::formatted(taken > MAX_SCREEN_FILE ? _("%s: more than 16 MiB before the screen's last row")
                                                                  : _("%s: the file ends before the screen's last row"),
                                          path.c_str());
    }
    libpng().png_destroy_read_struct(&png, &info, nullptr);
    if (!read->done) {
        error = read->error;
        return false;
    }
    for (std::uint8_t pixel : read->screen.plane)
        if (pixel >= read->colours) {
            error = plat::formatted(_("%s: pixel outside the palette"), path.c_str());
            return false;
        }
    screen = read->screen;
    return true;
}

bool write_rgba_png(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                    std::string& error, std::string& warning)
{
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        error = plat::formatted(_("%s: the pixels do not make a %d x %d picture"), path.c_str(), width, height);
        return false;
    }
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y)
        rows[y] = const_cast<png_bytep>(&rgba[static_cast<std::size_t>(y) * width * 4]);
    std::string bytes;
    const bool made = encode_png(bytes, error, [&](png_structp png, png_infop info) {
        libpng().png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        libpng().png_write_info(png, info);
        libpng().png_write_image(png, rows.data());
    });
    return made && replace_with(path, bytes, error, warning);
}

}  // namespace plat
