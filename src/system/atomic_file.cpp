#include "system/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace plat {

namespace {

// How often a temporary name is drawn again when one already exists.
constexpr int NAME_TRIES = 100;

std::string folder_of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A short hidden name in `folder`, so that a target whose own name is as long
// as names may be still has room for it.
std::string temporary_name(const std::string& folder)
{
    static constexpr char LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, sizeof LETTERS - 2);
    std::string name = (folder == "/" ? "" : folder) + "/.tov-";
    for (int i = 0; i < 6; ++i)
        name += LETTERS[pick(random)];
    return name;
}

int write_all(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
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

// The whole content, in the old file's mode when there is one, on the disk.
int fill(int fd, std::string_view bytes, const struct stat* old)
{
    if (old && ::fchmod(fd, old->st_mode & 07777) != 0)
        return errno;
    if (int error = write_all(fd, bytes))
        return error;
    return ::fsync(fd) == 0 ? 0 : errno;
}

// What write_unnamed answers when the file system, or a system without
// /proc, allows no unnamed file; the named way is taken then.
constexpr int NO_UNNAMED_FILES = -1;

bool lacks_unnamed_files(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

// Fills an unnamed file in `folder` and gives it the temporary `name` once
// it is complete. Returns 0, the system's errno or NO_UNNAMED_FILES.
int write_unnamed(const std::string& folder, std::string_view bytes, const struct stat* old, std::string& name)
{
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0)
        return lacks_unnamed_files(errno) ? NO_UNNAMED_FILES : errno;
    int error = fill(fd, bytes, old);
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int tries = 0; error == 0; ++tries) {
        if (tries == NAME_TRIES) {
            error = EEXIST;
            break;
        }
        name = temporary_name(folder);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            break;
        if (errno != EEXIST)
            error = errno == ENOENT ? NO_UNNAMED_FILES : errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
        ::unlink(name.c_str());
    }
    return error;
}

// The fallback: a named temporary file from the start.
int write_named(const std::string& folder, std::string_view bytes, const struct stat* old, std::string& name)
{
    int fd = -1;
    for (int tries = 0; fd < 0 && tries < NAME_TRIES; ++tries) {
        name = temporary_name(folder);
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return errno;
    }
    if (fd < 0)
        return EEXIST;
    int error = fill(fd, bytes, old);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        ::unlink(name.c_str());
    return error;
}

// The rename is on the disk only once the folder is; a folder that cannot be
// opened for reading cannot be synced, and some file systems cannot sync one.
int sync_folder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return error;
}

// A pipe or a device (a terminal, /dev/null) holds no file to replace or
// lose: it takes the bytes as it stands.
int write_through(const std::string& path, std::string_view bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = write_all(fd, bytes);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

int replace(const std::string& path, std::string_view bytes, bool unnamed_first)
{
    const std::string folder = folder_of(path);
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists && (S_ISFIFO(old.st_mode) || S_ISCHR(old.st_mode)))
        return write_through(path, bytes);
    const struct stat* replaced = exists && S_ISREG(old.st_mode) ? &old : nullptr;
    std::string name;
    int error = unnamed_first ? write_unnamed(folder, bytes, replaced, name) : NO_UNNAMED_FILES;
    if (error == NO_UNNAMED_FILES)
        error = write_named(folder, bytes, replaced, name);
    if (error != 0)
        return error;
    if (::rename(name.c_str(), path.c_str()) != 0) {
        error = errno;
        ::unlink(name.c_str());
        return error;
    }
    return sync_folder(folder);
}

}  // namespace

int write_atomically(const std::string& path, std::string_view bytes) { return replace(path, bytes, true); }

int write_atomically_named(const std::string& path, std::string_view bytes) { return replace(path, bytes, false); }

}  // namespace plat
