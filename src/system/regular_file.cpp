#include "system/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "system/language.h"
#include "system/system_calls.h"

namespace plat {

namespace {

int kind_error(mode_t mode)
{
    if (S_ISDIR(mode))
        return EISDIR;
    if (S_ISFIFO(mode))
        return NOT_REGULAR_FIFO;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return NOT_REGULAR_DEVICE;
    if (S_ISSOCK(mode))
        return NOT_REGULAR_SOCKET;
    return NOT_REGULAR_OTHER;
}

}  // namespace

Descriptor open_regular(const std::string& path, int& error)
{
    // O_NONBLOCK lets a FIFO without a writer open at once; it is cleared
    // again for the regular file that is then read.
    Descriptor file(system_calls().open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0));
    if (!file.is_open()) {
        error = errno;
        return {};
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        error = errno;
        return {};
    }
    if (!S_ISREG(info.st_mode)) {
        error = kind_error(info.st_mode);
        return {};
    }
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        error = errno;
        return {};
    }
    error = 0;
    return file;
}

std::string read_failure(int error)
{
    switch (error) {
    case NOT_REGULAR_FIFO: return _("a FIFO, not a regular file");
    case NOT_REGULAR_DEVICE: return _("a device, not a regular file");
    case NOT_REGULAR_SOCKET: return _("a socket, not a regular file");
    case NOT_REGULAR_OTHER: return _("not a regular file");
    default: return std::strerror(error);
    }
}

}  // namespace plat
