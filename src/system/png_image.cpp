#include "system/png_image.h"

#include <cstring>
#include <string>

#include "system/language.h"
#include "system/png_calls.h"
#include "system/png_write.h"

namespace plat {

BitImage whiteimage(int width, int height)
{
    BitImage image;
    image.width = width;
    image.height = height;
    image.bits.assign(image.rowbytes() * height, 0);
    return image;
}

namespace {

// The width and height its header gives, read before libpng sees it: libpng
// refuses an image beyond its limits as "Invalid IHDR data" only.
bool withinlimits(std::string_view bytes)
{
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR")
        return true;  // libpng tells what is wrong
    auto side = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[i]);
        return value;
    };
    return side(16) <= MAXIMAGESIDE && side(20) <= MAXIMAGESIDE;
}

}  // namespace

namespace {

// What the progressive reader's callbacks share.
struct GreyRead {
    std::string* error;
    std::vector<png_byte> pixels;  // 8-bit RGBA, row by row
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int last_pass = 0;
    int cell = 0;       // the block size a text chunk before the pixels records
    bool done = false;  // every row of the image is in
};

// The block size a text chunk records, or 0.
int recordedcell(png_structp png, png_infop info)
{
    png_textp texts = nullptr;
    int count = libpng().png_get_text(png, info, &texts, nullptr);
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(texts[i].key, CELL_KEYWORD) != 0 || !texts[i].text)
            continue;
        int cell = 0;
        for (const char* p = texts[i].text; *p; ++p) {
            if (*p < '0' || *p > '9' || cell > MAXIMAGESIDE)
                return 0;
            cell = cell * 10 + (*p - '0');
        }
        return cell <= MAXIMAGESIDE ? cell : 0;
    }
    return 0;
}

void on_grey_error(png_structp png, png_const_charp message)
{
    auto& read = *static_cast<GreyRead*>(libpng().png_get_error_ptr(png));
    if (read.error->empty())
        *read.error = message;
    libpng().png_longjmp(png, 1);
}

void on_grey_info(png_structp png, png_infop info)
{
    auto& read = *static_cast<GreyRead*>(libpng().png_get_progressive_ptr(png));
    read.width = libpng().png_get_image_width(png, info);
    read.height = libpng().png_get_image_height(png, info);
    read.cell = recordedcell(png, info);
    const int type = libpng().png_get_color_type(png, info);
    // Every kind becomes 8-bit RGBA.
    libpng().png_set_expand(png);
    libpng().png_set_strip_16(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA)
        libpng().png_set_gray_to_rgb(png);
    libpng().png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    read.last_pass = libpng().png_set_interlace_handling(png) - 1;
    libpng().png_read_update_info(png, info);
    read.pixels.assign(static_cast<std::size_t>(read.width) * read.height * 4, 0);
    if (read.height == 0)
        read.done = true;
}

void on_grey_row(png_structp png, png_bytep row, png_uint_32 number, int pass)
{
    auto& read = *static_cast<GreyRead*>(libpng().png_get_progressive_ptr(png));
    if (number >= read.height)
        return;
    libpng().png_progressive_combine_row(png, &read.pixels[static_cast<std::size_t>(number) * read.width * 4], row);
    // Nothing after the last row is inflated, however much it would come to.
    if (pass == read.last_pass && number + 1 == read.height)
        read.done = true;
}

// How much of the file goes to libpng at a time, so that the reading stops
// soon after the image's last row.
constexpr std::size_t FEED = 65536;

}  // namespace

bool decode_grey_png(std::string_view bytes, GreyImage& image, std::string& error)
{
    if (!libpng_loaded(error))
        return false;
    if (bytes.size() < 8 || libpng().png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0) {
        error = _("not a PNG file");
        return false;
    }
    if (!withinlimits(bytes)) {
        error = plat::formatted(_("the image is larger than %d pixels a side"), MAXIMAGESIDE);
        return false;
    }
    GreyRead read;
    read.error = &error;
    png_structp png = libpng().png_create_read_struct(PNG_LIBPNG_VER_STRING, &read, on_grey_error, ignore_png_warning);
    png_infop info = png ? libpng().png_create_info_struct(png) : nullptr;
    if (!info) {
        libpng().png_destroy_read_struct(&png, nullptr, nullptr);
        error = _("out of memory");
        return false;
    }
    volatile bool ok = false;  // survives the longjmp of a libpng error
    if (setjmp(png_jump(png)) == 0) {
        // Only the pixels and their transparency make the picture: every
        // ancillary chunk is skipped, and a compressed one (zTXt, iTXt,
        // iCCP) never inflated.
        libpng().png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        // But for the uncompressed text chunk, where the images written here
        // record the block size they are drawn in; libpng bounds what one
        // takes.
        static constexpr png_byte TEXT_CHUNK[] = {'t', 'E', 'X', 't', '\0'};
        libpng().png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_AS_DEFAULT, TEXT_CHUNK, 1);
        libpng().png_set_user_limits(png, MAXIMAGESIDE, MAXIMAGESIDE);
        libpng().png_set_progressive_read_fn(png, &read, on_grey_info, on_grey_row, nullptr);
        for (std::size_t at = 0; at < bytes.size() && !read.done; at += FEED) {
            std::string_view part = bytes.substr(at, FEED);
            libpng().png_process_data(png, info, reinterpret_cast<png_bytep>(const_cast<char*>(part.data())), part.size());
        }
        if (read.done) {
            image.width = static_cast<int>(read.width);
            image.height = static_cast<int>(read.height);
            image.cell = read.cell;
            image.levels.resize(static_cast<std::size_t>(read.width) * read.height);
            for (std::size_t i = 0; i < image.levels.size(); ++i) {
                const png_byte* p = &read.pixels[i * 4];
                unsigned luminance = (299u * p[0] + 587u * p[1] + 114u * p[2] + 500) / 1000;
                unsigned alpha = p[3];
                image.levels[i] = static_cast<std::uint8_t>((luminance * alpha + 255 * (255 - alpha) + 127) / 255);
            }
            ok = true;
        }
        else
            error = _("the file ends inside the image");
    }
    libpng().png_destroy_read_struct(&png, &info, nullptr);
    return ok;
}

bool encode_bit_png(const BitImage& image, std::string& bytes, std::string& error)
{
    std::vector<png_byte> row(image.rowbytes());
    std::string key = CELL_KEYWORD, cell = std::to_string(image.cell);
    return encode_png(bytes, error, [&](png_structp png, png_infop info) {
        libpng().png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 1,
                     PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // Before the pixels, so that a reader finds it with the header.
        if (image.cell > 0) {
            png_text text{};
            text.compression = PNG_TEXT_COMPRESSION_NONE;
            text.key = key.data();
            text.text = cell.data();
            text.text_length = cell.size();
            libpng().png_set_text(png, info, &text, 1);
        }
        libpng().png_write_info(png, info);
        // A one-bit grey sample is 0 for black, the other way round from ours.
        for (int y = 0; y < image.height; ++y) {
            for (std::size_t i = 0; i < row.size(); ++i)
                row[i] = static_cast<png_byte>(~image.bits[y * row.size() + i]);
            libpng().png_write_row(png, row.data());
        }
    });
}

}  // namespace plat
