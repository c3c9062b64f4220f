#include "platform/filestate.h"

#include <sys/stat.h>

#include <string>

#include "system/encoding.h"
#include "system/file_identity.h"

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
    return same_host_file(host_name(sjis_a), host_name(sjis_b));
}

}  // namespace plat
