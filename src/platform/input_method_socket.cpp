#include "platform/input_method_socket.h"

#include <dirent.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cstdlib>
#include <string_view>

namespace plat {

namespace {

bool ibus_peer(int fd)
{
    int domain = 0;
    socklen_t size = sizeof domain;
    if (getsockopt(fd, SOL_SOCKET, SO_DOMAIN, &domain, &size) != 0 || domain != AF_UNIX)
        return false;
    sockaddr_un peer{};
    socklen_t length = sizeof peer;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0 || length <= sizeof(sa_family_t))
        return false;
    // An abstract address starts with a zero byte; a path ends with one.
    std::string_view path(peer.sun_path, length - sizeof(sa_family_t));
    if (!path.empty() && path.front() == '\0')
        path.remove_prefix(1);
    path = path.substr(0, path.find('\0'));
    return path.find("/ibus/") != std::string_view::npos;
}

}  // namespace

int input_method_socket()
{
    DIR* folder = opendir("/proc/self/fd");
    if (!folder)
        return -1;
    int found = -1;
    const int own = dirfd(folder);
    while (dirent* entry = readdir(folder)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == own)
            continue;
        if (ibus_peer(static_cast<int>(fd))) {
            found = static_cast<int>(fd);
            break;
        }
    }
    closedir(folder);
    return found;
}

}  // namespace plat
