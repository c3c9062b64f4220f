// Reads any bytes as a screen PNG, the file tovprint prints from, then
// checks the screen read: every pixel a colour of its palette, and the same
// screen read back from what the writer makes of it.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "system/png.h"

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

// The reader takes a path: each input is written to one file in memory,
// made at start, and read by its name under /proc.
bool readbytes(std::string_view bytes, plat::ScreenImage& screen, std::string& error)
{
    static const int fd = memfd_create("fuzz_screen_png", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    check(fd >= 0 && ftruncate(fd, 0) == 0);
    check(pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()));
    return plat::read_screen_png(path, screen, error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static plat::ScreenImage screen, again;  // 256 KB each
    std::string error;
    if (!readbytes(std::string_view(reinterpret_cast<const char*>(data), size), screen, error)) {
        check(!error.empty());
        return 0;
    }
    for (std::uint8_t pixel : screen.plane)
        check(pixel < plat::PALETTE_SIZE);
    for (const plat::Level& level : screen.palette)
        check(level.r < 16 && level.g < 16 && level.b < 16);

    std::string bytes;
    check(plat::encode_screen_png(screen, bytes, error));
    check(readbytes(bytes, again, error));
    check(again.plane == screen.plane && again.palette == screen.palette);
    return 0;
}
