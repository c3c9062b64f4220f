// What every PNG made here shares: libpng's errors caught as a message and
// its bytes gathered in memory, so that a file is replaced whole afterwards.
#pragma once

#include "system/png_calls.h"

#include <csetjmp>
#include <string>

#include "system/language.h"

namespace plat {

// libpng's error handler for an error pointer that is a std::string: the
// message is kept there and libpng jumps back to its set-up.
void keep_png_error(png_structp png, png_const_charp message);
// Warnings tell nothing a user could act on.
void ignore_png_warning(png_structp png, png_const_charp message);

// Makes a PNG in `bytes`: `write(png, info)` sets the header and writes the
// rows; the end is written here. False with libpng's reason in `error`.
// libpng leaves `write` by a long jump on an error, so `write` keeps nothing
// that needs destroying on its own stack: buffers are made before the call.
template <typename Write>
bool encode_png(std::string& bytes, std::string& error, Write&& write);

namespace png_detail {

void append_bytes(png_structp png, png_bytep data, png_size_t length);
void flush_nothing(png_structp png);

// The write struct and its info, destroyed however the encoding ends.
class WriteStruct {
public:
    explicit WriteStruct(std::string& error)
        : png(libpng().png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, keep_png_error, ignore_png_warning)),
          info(png ? libpng().png_create_info_struct(png) : nullptr)
    {
    }
    ~WriteStruct() { libpng().png_destroy_write_struct(&png, &info); }
    WriteStruct(const WriteStruct&) = delete;
    WriteStruct& operator=(const WriteStruct&) = delete;

    png_structp png;
    png_infop info;
};

}  // namespace png_detail

template <typename Write>
bool encode_png(std::string& bytes, std::string& error, Write&& write)
{
    if (!libpng_loaded(error))
        return false;
    png_detail::WriteStruct made(error);
    if (!made.info) {
        error = _("out of memory");
        return false;
    }
    bytes.clear();
    volatile bool ok = false;  // survives the longjmp of a libpng error
    if (setjmp(png_jump(made.png)) == 0) {
        libpng().png_set_write_fn(made.png, &bytes, png_detail::append_bytes, png_detail::flush_nothing);
        write(made.png, made.info);
        libpng().png_write_end(made.png, made.info);
        ok = true;
    }
    return ok;
}

}  // namespace plat
