// The system calls that read and replace a user's files, gathered in one
// table: the atomic writer and the DOS file layer call the system only
// through it, so that a test can replace one entry and make any step fail.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace plat {

struct SystemCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*read)(int fd, void* into, std::size_t size);
    ssize_t (*write)(int fd, const void* bytes, std::size_t size);
    int (*fsync)(int fd);
    int (*fchmod)(int fd, mode_t mode);
    int (*close)(int fd);
    int (*stat)(const char* path, struct stat* info);
    int (*linkat)(int from_folder, const char* from, int to_folder, const char* to, int flags);
    int (*rename)(const char* from, const char* to);
    int (*unlink)(const char* path);
    // Whether this user may write `path` (faccessat with AT_EACCESS).
    int (*access)(const char* path, int mode);
    int (*rename_new)(const char* from, const char* to);  // fails with EEXIST rather than replace
};

// The table in use; its entries start as the system's own calls.
SystemCalls& system_calls();

// The system's own calls, for a test to put back or to call through.
const SystemCalls& real_system_calls();

}  // namespace plat
