#include "output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tovprint {

namespace {

bool write_all(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// Writes, syncs and closes `fd`; on failure removes `path` and says why.
bool fill_and_close(int fd, const std::string& path, const std::string& bytes, std::string& error)
{
    bool ok = write_all(fd, bytes) && fsync(fd) == 0;
    int reason = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    if (!ok) {
        unlink(path.c_str());
        error = path + ": " + std::strerror(reason);
    }
    return ok;
}

std::string directory_of(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

mode_t default_file_mode()
{
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool write_numbered(const std::string& dir, std::string_view stem, std::string_view ext, const std::string& bytes,
                    std::string& path, std::string& error)
{
    const std::string prefix = (dir.empty() || dir == "." ? std::string() : dir + "/") + std::string(stem);
    for (int number = 1; number < 100000; ++number) {
        std::string candidate = prefix + (number == 1 ? "" : "-" + std::to_string(number)) + std::string(ext);
        int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            error = candidate + ": " + std::strerror(errno);
            return false;
        }
        path = candidate;
        return fill_and_close(fd, candidate, bytes, error);
    }
    error = prefix + std::string(ext) + ": every numbered name is taken";
    return false;
}

bool replace_file(const std::string& path, const std::string& bytes, std::string& error)
{
    std::string name = path.substr(path.rfind('/') + 1);
    std::string temporary = directory_of(path) + "/." + name + ".XXXXXX";
    int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    // mkostemp makes the file private; the page is an ordinary file.
    fchmod(fd, default_file_mode());
    if (!fill_and_close(fd, temporary, bytes, error)) {
        error = path + error.substr(temporary.size());
        return false;
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        error = path + ": " + std::strerror(errno);
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool write_temporary(std::string_view suffix, const std::string& bytes, std::string& path, std::string& error)
{
    const char* tmpdir = std::getenv("TMPDIR");
    std::string dir = tmpdir && tmpdir[0] == '/' ? tmpdir : "/tmp";
    std::string candidate = dir + "/tovprint-XXXXXX" + std::string(suffix);
    int fd = mkostemps(candidate.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    if (fd < 0) {
        error = candidate + ": " + std::strerror(errno);
        return false;
    }
    path = candidate;
    return fill_and_close(fd, candidate, bytes, error);
}

}  // namespace tovprint
