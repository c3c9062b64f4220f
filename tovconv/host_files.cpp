#include "host_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tovconv {

bool readbytes(const std::string& path, std::size_t limit, std::string& bytes, std::string& error)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    bytes.clear();
    char chunk[65536];
    std::size_t n;
    bool toolarge = false;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        if (bytes.size() + n > limit) {
            toolarge = true;
            break;
        }
        bytes.append(chunk, n);
    }
    bool failed = std::ferror(f) != 0;
    int saved = errno;
    std::fclose(f);
    if (toolarge) {
        error = "larger than " + std::to_string(limit >> 20) + " MiB, more than any puzzle needs";
        return false;
    }
    if (failed) {
        error = std::strerror(saved ? saved : EIO);
        return false;
    }
    return true;
}

bool replacebytes(const std::string& path, const std::string& bytes, std::string& error)
{
    std::string dir = ".";
    if (auto slash = path.rfind('/'); slash != std::string::npos)
        dir = slash == 0 ? "/" : path.substr(0, slash);
    std::string temp = (dir == "/" ? "" : dir) + "/.tovconv-XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // A new file gets the usual permissions; a replaced one keeps its own.
    struct stat old{};
    mode_t mode = 0666;
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    int failure = ::fchmod(fd, mode) != 0 ? errno : 0;
    for (std::size_t done = 0; failure == 0 && done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR)
            failure = errno;
        else if (n > 0)
            done += static_cast<std::size_t>(n);
    }
    if (failure == 0 && ::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure == 0 && ::rename(name.data(), path.c_str()) != 0)
        failure = errno;
    if (failure != 0) {
        ::unlink(name.data());
        error = std::strerror(failure);
        return false;
    }
    return true;
}

}  // namespace tovconv
