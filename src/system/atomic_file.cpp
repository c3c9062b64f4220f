#include "system/atomic_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "system/descriptor.h"
#include "system/language.h"
#include "system/system_calls.h"
#include "system/temp_cleanup.h"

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

// The whole content, in the old file's mode when there is one, on the disk.
int fill(int fd, std::string_view bytes, const struct stat* old)
{
    const SystemCalls& sys = system_calls();
    if (old && sys.fchmod(fd, old->st_mode & 07777) != 0)
        return errno;
    if (int error = write_all(fd, bytes))
        return error;
    return sys.fsync(fd) == 0 ? 0 : errno;
}

// What write_unnamed answers when the file system, or a system without
// /proc, allows no unnamed file; the named way is taken then.
constexpr int NO_UNNAMED_FILES = -1;

bool lacks_unnamed_files(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

// Fills an unnamed file in `folder` and gives it the temporary `name` once
// it is complete. Returns 0, the system's errno or NO_UNNAMED_FILES.
int write_unnamed(const std::string& folder, std::string_view bytes, const struct stat* old, std::string& name,
                  TempRegistration& registered)
{
    const SystemCalls& sys = system_calls();
    Descriptor file(sys.open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (!file.is_open())
        return lacks_unnamed_files(errno) ? NO_UNNAMED_FILES : errno;
    int error = fill(file.get(), bytes, old);
    const std::string self = "/proc/self/fd/" + std::to_string(file.get());
    bool linked = false;
    for (int tries = 0; error == 0 && !linked; ++tries) {
        if (tries == NAME_TRIES) {
            error = EEXIST;
            break;
        }
        name = temporary_name(folder);
        if (sys.linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            linked = true;
            registered = TempRegistration(name.c_str());
        }
        else if (errno != EEXIST)
            error = errno == ENOENT ? NO_UNNAMED_FILES : errno;
    }
    if (int closing = file.close(); closing != 0 && error == 0) {
        error = closing;
        sys.unlink(name.c_str());
    }
    return error;
}

// The fallback: a named temporary file from the start.
int write_named(const std::string& folder, std::string_view bytes, const struct stat* old, std::string& name,
                TempRegistration& registered)
{
    const SystemCalls& sys = system_calls();
    Descriptor file;
    for (int tries = 0; !file.is_open() && tries < NAME_TRIES; ++tries) {
        name = temporary_name(folder);
        file = Descriptor(sys.open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!file.is_open() && errno != EEXIST)
            return errno;
    }
    if (!file.is_open())
        return EEXIST;
    registered = TempRegistration(name.c_str());
    int error = fill(file.get(), bytes, old);
    if (int closing = file.close(); closing != 0 && error == 0)
        error = closing;
    if (error != 0)
        sys.unlink(name.c_str());
    return error;
}

// The rename is on the disk only once the folder is; a folder that cannot be
// opened for reading cannot be synced, and some file systems cannot sync one.
int sync_folder(const std::string& folder)
{
    const SystemCalls& sys = system_calls();
    Descriptor dir(sys.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (!dir.is_open())
        return 0;
    return sys.fsync(dir.get()) == 0 || errno == EINVAL ? 0 : errno;
}

bool passes_through(mode_t mode) { return S_ISFIFO(mode) || S_ISCHR(mode); }

// What write_through answers when the name no longer leads to a pipe or a
// device once it is open: the file there is replaced instead.
constexpr int NOT_THROUGH = -1;

// How long a write into a full pipe waits before `waiting` is called again.
constexpr int WAIT_LOOK_MS = 100;

// Every byte into `fd`, open without blocking: a full pipe is waited for in
// poll, calling `waiting` between looks.
int write_all_waiting(int fd, std::string_view bytes, void (*waiting)())
{
    while (!bytes.empty()) {
        const ssize_t n = system_calls().write(fd, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n == 0)
            return EIO;
        if (errno != EINTR && errno != EAGAIN)
            return errno;
        waiting();
        pollfd room{fd, POLLOUT, 0};
        poll(&room, 1, WAIT_LOOK_MS);
    }
    return 0;
}

// A pipe or a device (a terminal, /dev/null) holds no file to replace or
// lose: it takes the bytes as it stands. The descriptor opened is checked,
// not the name, so that a link swapped to a regular file between the two
// never has that file written over in place.
int write_through(const std::string& path, std::string_view bytes, void (*waiting)())
{
    const int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY | (waiting ? O_NONBLOCK : 0);
    Descriptor file(system_calls().open(path.c_str(), flags, 0));
    if (!file.is_open())
        return errno;
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0)
        return errno;
    if (!passes_through(opened.st_mode))
        return NOT_THROUGH;
    int error = waiting ? write_all_waiting(file.get(), bytes, waiting) : write_all(file.get(), bytes);
    if (int closing = file.close(); closing != 0 && error == 0)
        error = closing;
    return error;
}

Replaced replace(const std::string& path, std::string_view bytes, bool unnamed_first, void (*waiting)())
{
    const SystemCalls& sys = system_calls();
    const std::string folder = folder_of(path);
    struct stat old {};
    bool exists = sys.stat(path.c_str(), &old) == 0;
    if (exists && passes_through(old.st_mode)) {
        const int error = write_through(path, bytes, waiting);
        if (error != NOT_THROUGH)
            return {error, 0};
        // Swapped meanwhile: what stands there now is replaced whole.
        exists = sys.stat(path.c_str(), &old) == 0;
    }
    // A folder is never replaced (said before anything is written: the rename
    // would say "busy" for a folder that is a mount point, "/" among them),
    // and a file the user may not write is not replaced either, as cp
    // refuses it: nothing is written for either.
    if (exists && S_ISDIR(old.st_mode))
        return {EISDIR, 0};
    if (exists && S_ISREG(old.st_mode) && sys.access(path.c_str(), W_OK) != 0)
        return {errno, 0};
    const struct stat* replaced = exists && S_ISREG(old.st_mode) ? &old : nullptr;
    std::string name;
    TempRegistration registered;
    int error = unnamed_first ? write_unnamed(folder, bytes, replaced, name, registered) : NO_UNNAMED_FILES;
    if (error == NO_UNNAMED_FILES)
        error = write_named(folder, bytes, replaced, name, registered);
    if (error != 0)
        return {error, 0};
    if (sys.rename(name.c_str(), path.c_str()) != 0) {
        error = errno;
        sys.unlink(name.c_str());
        return {error, 0};
    }
    registered.release();
    // The file is in place from here on: what goes wrong now is a warning.
    return {0, sync_folder(folder)};
}

// A file system without hard links (vfat) still renames without replacing.
bool lacks_links(int error) { return error == EPERM || error == EOPNOTSUPP; }

}  // namespace

Created write_new(const std::string& folder, std::string_view bytes, const std::function<std::string(int)>& name_for,
                  int names)
{
    const SystemCalls& sys = system_calls();
    std::string name;
    TempRegistration registered;
    int error = write_unnamed(folder, bytes, nullptr, name, registered);
    if (error == NO_UNNAMED_FILES)
        error = write_named(folder, bytes, nullptr, name, registered);
    if (error != 0)
        return {error, 0, {}};
    Created created{EEXIST, 0, {}};
    for (int number = 1; number <= names && created.error == EEXIST; ++number) {
        std::string candidate = name_for(number);
        created.error = sys.linkat(AT_FDCWD, name.c_str(), AT_FDCWD, candidate.c_str(), 0) == 0 ? 0 : errno;
        if (lacks_links(created.error)) {
            created.error = sys.rename_new(name.c_str(), candidate.c_str()) == 0 ? 0 : errno;
            if (created.error == 0)
                name.clear();
        }
        if (created.error == 0)
            created.path = std::move(candidate);
    }
    if (!name.empty())
        sys.unlink(name.c_str());
    registered.release();
    if (created.error == 0)
        created.sync_error = sync_folder(folder);
    return created;
}

Replaced write_atomically(const std::string& path, std::string_view bytes)
{
    return replace(path, bytes, true, nullptr);
}

Replaced write_atomically_waiting(const std::string& path, std::string_view bytes, void (*waiting)())
{
    return replace(path, bytes, true, waiting);
}

Replaced write_atomically_named(const std::string& path, std::string_view bytes)
{
    return replace(path, bytes, false, nullptr);
}

std::string unsynced_warning(const std::string& path, int sync_error)
{
    return formatted(_("%s is written, but its folder could not be synced: %s"), path.c_str(),
                     std::strerror(sync_error));
}

}  // namespace plat
