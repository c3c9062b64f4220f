#include "platform/dumps.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/machine.h"
#include "platform/png.h"
#include "platform/text_screen.h"

namespace plat {

bool write_text_dump(const std::string& path, std::string& error)
{
    const std::string text = text::dump();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    const int saved = errno;
    if (std::fclose(f) != 0 || !written) {
        error = path + ": " + std::strerror(written ? errno : saved);
        return false;
    }
    return true;
}

bool dump_screen_to(const std::string& path)
{
    std::string error;
    if (write_screen_png(path, machine().screen, error))
        return true;
    std::fflush(stdout);
    std::fprintf(stderr, "tov: cannot write the screen: %s\n", error.c_str());
    return false;
}

bool dump_text_to(const std::string& path)
{
    std::string error;
    if (write_text_dump(path, error))
        return true;
    std::fflush(stdout);
    std::fprintf(stderr, "tov: cannot write the text screen: %s\n", error.c_str());
    return false;
}

void dump_for_environment()
{
    if (const char* path = std::getenv("TOV_SCREEN"); path && *path)
        dump_screen_to(path);
    if (const char* path = std::getenv("TOV_TEXT"); path && *path)
        dump_text_to(path);
}

}  // namespace plat
