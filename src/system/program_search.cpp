#include "system/program_search.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace plat {

namespace {

// 0 when `path` is a program this process may run; else why not.
int runnable(const std::string& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return errno;
    return S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0 ? 0 : EACCES;
}

std::string search_path()
{
    if (const char* path = std::getenv("PATH"))
        return path;
    // The system's default when PATH is unset.
    std::string fallback(confstr(_CS_PATH, nullptr, 0), '\0');
    if (!fallback.empty()) {
        confstr(_CS_PATH, fallback.data(), fallback.size());
        fallback.pop_back();
    }
    return fallback;
}

}  // namespace

FoundProgram find_program(std::string_view name)
{
    if (name.empty())
        return {{}, ENOENT};
    if (name.find('/') != std::string_view::npos) {
        std::string path(name);
        const int error = runnable(path);
        return error == 0 ? FoundProgram{path, 0} : FoundProgram{{}, error};
    }
    // As execvp: a file found that cannot be run is the reason only when no
    // later entry holds a program.
    int error = ENOENT;
    const std::string dirs = search_path();
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + std::string(name);
        const int why = runnable(candidate);
        if (why == 0)
            return {candidate, 0};
        if (why == EACCES)
            error = EACCES;
        if (end == std::string::npos)
            return {{}, error};
        start = end + 1;
    }
}

}  // namespace plat
