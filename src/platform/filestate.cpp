#include "platform/filestate.h"

#include <sys/stat.h>

#include <string>

#include "system/encoding.h"

namespace plat {

namespace {

bool lookat(std::string_view sjis_name, struct stat& st)
{
    std::string path = host_name(sjis_name);
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

Standing what_stands(std::string_view sjis_name)
{
    struct stat st{};
    if (!lookat(sjis_name, st))
        return Standing::nothing;
    return S_ISDIR(st.st_mode) ? Standing::directory : Standing::file;
}

bool same_file(std::string_view sjis_a, std::string_view sjis_b)
{
    struct stat a{}, b{};
    return lookat(sjis_a, a) && lookat(sjis_b, b) && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace plat
