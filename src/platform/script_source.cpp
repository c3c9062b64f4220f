#include "platform/script_source.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/end_signals.h"

namespace plat {

namespace {

class TextSource final : public ScriptSource {
public:
    explicit TextSource(std::string text) : text_(std::move(text)) {}
    long read(char* into, std::size_t room, std::string&) override
    {
        const std::size_t n = std::min(room, text_.size() - at_);
        std::memcpy(into, text_.data() + at_, n);
        at_ += n;
        return static_cast<long>(n);
    }
    bool rewind() override
    {
        at_ = 0;
        return true;
    }

private:
    std::string text_;
    std::size_t at_ = 0;
};

// How long a wait for the script's input goes without a look at the signals.
constexpr int SIGNAL_LOOK_MS = 100;

class FileSource final : public ScriptSource {
public:
    explicit FileSource(int fd) : fd_(fd) {}
    ~FileSource() override { close(fd_); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    long read(char* into, std::size_t room, std::string& reason) override
    {
        for (;;) {
            // A script from a pipe may wait long for its next line; the
            // signals that end the program end it meanwhile, and the end
            // reads nothing more from it.
            pollfd ready{fd_, POLLIN, 0};
            const int polled = poll(&ready, 1, SIGNAL_LOOK_MS);
            if (polled == 0 || (polled < 0 && errno == EINTR)) {
                if (end_signalled()) {
                    end_if_signalled();
                    return 0;
                }
                continue;
            }
            const ssize_t n = ::read(fd_, into, room);
            if (n >= 0)
                return static_cast<long>(n);
            if (errno != EINTR && errno != EAGAIN) {
                reason = std::strerror(errno);
                return -1;
            }
        }
    }
    bool rewind() override { return lseek(fd_, 0, SEEK_SET) == 0; }

private:
    int fd_;
};

}  // namespace

std::unique_ptr<ScriptSource> script_text(std::string text) { return std::make_unique<TextSource>(std::move(text)); }

std::unique_ptr<ScriptSource> open_script_file(const std::string& path, std::string& reason)
{
    // A FIFO with no writer yet opens at once; the reads wait for its lines
    // in poll, where the end signals are heard.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        reason = std::strerror(errno);
        return nullptr;
    }
    return std::make_unique<FileSource>(fd);
}

}  // namespace plat
