#include "cli/replacing.h"

#include <sys/stat.h>

#include "system/language.h"

namespace cli {

std::string replace_problem(const std::string& path, bool force)
{
    struct stat info {};
    if (force || path == "-" || ::lstat(path.c_str(), &info) != 0)
        return {};
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode))
        return {};
    return plat::formatted(_("%s exists; give -f to replace it"), path.c_str());
}

}  // namespace cli
