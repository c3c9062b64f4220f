#include "system/descriptor.h"

#include <cerrno>

#include "system/system_calls.h"

namespace plat {

Descriptor::~Descriptor() { close(); }

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept
{
    if (this != &other) {
        close();
        fd_ = other.release();
    }
    return *this;
}

int Descriptor::release()
{
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

int Descriptor::close()
{
    if (fd_ < 0)
        return 0;
    // The descriptor is gone after close even when it fails, so it is never
    // closed twice.
    const int fd = release();
    return system_calls().close(fd) == 0 ? 0 : errno;
}

int write_all(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = system_calls().write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

}  // namespace plat
