#include "platform/input_method_socket.h"

#include <dirent.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cstdlib>
#include <optional>

namespace plat {

namespace {

std::optional<SocketAddress> unix_peer(int fd)
{
    int domain = 0;
    socklen_t size = sizeof domain;
    if (getsockopt(fd, SOL_SOCKET, SO_DOMAIN, &domain, &size) != 0 || domain != AF_UNIX)
        return std::nullopt;
    sockaddr_un peer{};
    socklen_t length = sizeof peer;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0 || length <= sizeof(sa_family_t))
        return std::nullopt;
    // An abstract address starts with a zero byte and is as long as given;
    // a path ends with one.
    std::string_view name(peer.sun_path, length - sizeof(sa_family_t));
    SocketAddress address;
    if (!name.empty() && name.front() == '\0') {
        address.abstract = true;
        name.remove_prefix(1);
    } else {
        name = name.substr(0, name.find('\0'));
    }
    address.name = std::string(name);
    return address;
}

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string unescaped(std::string_view value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size() && hex_digit(value[i + 1]) >= 0 && hex_digit(value[i + 2]) >= 0) {
            out += static_cast<char>(hex_digit(value[i + 1]) * 16 + hex_digit(value[i + 2]));
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

std::vector<SocketAddress> session_bus()
{
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return bus_addresses(address);
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return {{false, std::string(runtime) + "/bus"}};
    return {};
}

}  // namespace

std::vector<SocketAddress> bus_addresses(std::string_view dbus_address)
{
    std::vector<SocketAddress> found;
    while (!dbus_address.empty()) {
        const std::size_t end = dbus_address.find(';');
        std::string_view entry = dbus_address.substr(0, end);
        dbus_address = end == std::string_view::npos ? std::string_view() : dbus_address.substr(end + 1);
        if (!entry.starts_with("unix:"))
            continue;
        entry.remove_prefix(5);
        while (!entry.empty()) {
            const std::size_t comma = entry.find(',');
            const std::string_view pair = entry.substr(0, comma);
            entry = comma == std::string_view::npos ? std::string_view() : entry.substr(comma + 1);
            if (pair.starts_with("path="))
                found.push_back({false, unescaped(pair.substr(5))});
            else if (pair.starts_with("abstract="))
                found.push_back({true, unescaped(pair.substr(9))});
        }
    }
    return found;
}

int input_method_socket()
{
    DIR* folder = opendir("/proc/self/fd");
    if (!folder)
        return -1;
    const std::vector<SocketAddress> session = session_bus();
    int ibus = -1, portal = -1;
    const int own = dirfd(folder);
    while (dirent* entry = readdir(folder)) {
        char* end = nullptr;
        const long number = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || number == own)
            continue;
        const int fd = static_cast<int>(number);
        const std::optional<SocketAddress> peer = unix_peer(fd);
        if (!peer)
            continue;
        if (peer->name.find("/ibus/") != std::string::npos && ibus < 0)
            ibus = fd;
        for (const SocketAddress& bus : session)
            if (*peer == bus && portal < 0)
                portal = fd;
    }
    closedir(folder);
    return ibus >= 0 ? ibus : portal;
}

}  // namespace plat
