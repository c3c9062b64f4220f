#include "system/png_write.h"

namespace plat {

void keep_png_error(png_structp png, png_const_charp message)
{
    *static_cast<std::string*>(libpng().png_get_error_ptr(png)) = message;
    libpng().png_longjmp(png, 1);
}

void ignore_png_warning(png_structp, png_const_charp) {}

namespace png_detail {

void append_bytes(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<std::string*>(libpng().png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void flush_nothing(png_structp) {}

}  // namespace png_detail

}  // namespace plat
