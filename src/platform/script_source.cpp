#include "platform/script_source.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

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

class FileSource final : public ScriptSource {
public:
    explicit FileSource(int fd) : fd_(fd) {}
    ~FileSource() override { close(fd_); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    long read(char* into, std::size_t room, std::string& reason) override
    {
        for (;;) {
            const ssize_t n = ::read(fd_, into, room);
            if (n >= 0)
                return static_cast<long>(n);
            if (errno != EINTR) {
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
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return nullptr;
    }
    return std::make_unique<FileSource>(fd);
}

}  // namespace plat
