// A file descriptor that closes itself, and writing all of a buffer to one.
#pragma once

#include <string_view>

namespace plat {

// Owns an open descriptor (or none, -1) and closes it through the system
// calls' table when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool is_open() const { return fd_ >= 0; }
    // Gives the descriptor up without closing it.
    int release();
    // Closes it now: 0, or the system's errno. A failed close can be the
    // first news of a failed write, so a writer checks it.
    int close();

private:
    int fd_ = -1;
};

// Writes every byte, going on after a short write or an interruption: 0, or
// the system's errno (EIO when the system takes no byte and names no error).
int write_all(int fd, std::string_view bytes);

}  // namespace plat
