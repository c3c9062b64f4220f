#include "platform/dumps.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "system/atomic_file.h"
#include "system/language.h"
#include "platform/machine.h"
#include "system/png.h"
#include "platform/text_screen.h"

namespace plat {

bool write_text_dump(const std::string& path, std::string& error)
{
    if (int reason = write_atomically(path, text::dump())) {
        error = path + ": " + std::strerror(reason);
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
    std::fprintf(stderr, _("tov: cannot write the screen: %s\n"), error.c_str());
    return false;
}

bool dump_text_to(const std::string& path)
{
    std::string error;
    if (write_text_dump(path, error))
        return true;
    std::fflush(stdout);
    std::fprintf(stderr, _("tov: cannot write the text screen: %s\n"), error.c_str());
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
