// The libpng functions the images use, from libpng opened on first use
// (system/lazy_library.h): every call goes through libpng(), and every entry
// of the images checks libpng_loaded() first.
#pragma once

#include <png.h>

#include <csetjmp>
#include <string>

// The one list of functions, expanded twice with a different X: PngCalls makes a pointer member of
// each name, and load() looks each name up in the library. A function added here therefore gets
// both its member and its lookup. Add only what the opened library is sure to export, since one
// missing name makes libpng_loaded() false and stops the reading and writing of images altogether.
// A name must be a function that png.h declares: a macro such as png_jmpbuf has no address to
// take.
#define TOV_PNG_CALLS(X)                                                                                              \
    X(png_create_info_struct)                                                                                         \
    X(png_create_read_struct)                                                                                         \
    X(png_create_write_struct)                                                                                        \
    X(png_destroy_read_struct)                                                                                        \
    X(png_destroy_write_struct)                                                                                       \
    X(png_error)                                                                                                      \
    X(png_get_IHDR)                                                                                                   \
    X(png_get_PLTE)                                                                                                   \
    X(png_get_color_type)                                                                                             \
    X(png_get_error_ptr)                                                                                              \
    X(png_get_image_height)                                                                                           \
    X(png_get_image_width)                                                                                            \
    X(png_get_io_ptr)                                                                                                 \
    X(png_get_progressive_ptr)                                                                                        \
    X(png_get_text)                                                                                                   \
    X(png_longjmp)                                                                                                    \
    X(png_process_data)                                                                                               \
    X(png_progressive_combine_row)                                                                                    \
    X(png_read_image)                                                                                                 \
    X(png_read_info)                                                                                                  \
    X(png_read_update_info)                                                                                           \
    X(png_set_IHDR)                                                                                                   \
    X(png_set_PLTE)                                                                                                   \
    X(png_set_add_alpha)                                                                                              \
    X(png_set_expand)                                                                                                 \
    X(png_set_gray_to_rgb)                                                                                            \
    X(png_set_interlace_handling)                                                                                     \
    X(png_set_keep_unknown_chunks)                                                                                    \
    X(png_set_longjmp_fn)                                                                                             \
    X(png_set_packing)                                                                                                \
    X(png_set_progressive_read_fn)                                                                                    \
    X(png_set_read_fn)                                                                                                \
    X(png_set_strip_16)                                                                                               \
    X(png_set_text)                                                                                                   \
    X(png_set_user_limits)                                                                                            \
    X(png_set_write_fn)                                                                                               \
    X(png_sig_cmp)                                                                                                    \
    X(png_write_end)                                                                                                  \
    X(png_write_image)                                                                                                \
    X(png_write_info)                                                                                                 \
    X(png_write_row)

namespace plat {

// The table starts with null pointers and `loaded` false, and load() fills it once. After a failed
// load some pointers may be set and others null, so `loaded` is what to test, not a single
// pointer. The pointers stay good for the rest of the run because the library is never closed.
struct PngCalls {
// The type comes from png.h's own declaration, so calls through the table are checked like direct
// ones. The leading :: names the global function and not the member of the same name being
// declared. Nothing inside decltype is evaluated, so the program needs no link to libpng:
// png_sig_cmp becomes `decltype(&::png_sig_cmp) png_sig_cmp = nullptr;`.
#define TOV_PNG_POINTER(name) decltype(&::name) name = nullptr;
    TOV_PNG_CALLS(TOV_PNG_POINTER)
#undef TOV_PNG_POINTER
    bool loaded = false;
    // load() sets `loaded` from this text being empty, so the two agree in the table libpng()
    // gives.
    std::string error;  // why not, when not loaded
};

// Opens libpng the first time, from any thread.
const PngCalls& libpng();

// True once libpng is open with every function; otherwise false, with the
// reason in `error`.
bool libpng_loaded(std::string& error);

// What png_jmpbuf() gives, through the functions opened here.
inline std::jmp_buf& png_jump(png_structp png)
{
    // The macro would call png_set_longjmp_fn directly and so need libpng at link time. libpng
    // keeps the given longjmp and uses it for png_longjmp(); the size tells it which jmp_buf the
    // program was built with. `png` must not be null, as the result is dereferenced. The buffer
    // belongs to the png struct and goes with it. The caller runs setjmp on it itself, because a
    // jump into a function that has already returned is undefined.
    return *libpng().png_set_longjmp_fn(png, std::longjmp, sizeof(std::jmp_buf));
}

}  // namespace plat
