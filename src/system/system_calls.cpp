#include "system/system_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace plat {

namespace {

// open is variadic; the table's entry always passes a mode.
int open_file(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

// The effective user's rights, as the write itself would be judged.
int access_file(const char* path, int mode) { return ::faccessat(AT_FDCWD, path, mode, AT_EACCESS); }

int rename_without_replacing(const char* from, const char* to)
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

constexpr SystemCalls REAL = {
    open_file, ::read,   ::write, ::fsync, ::fchmod, ::close, ::stat, ::linkat, std::rename, ::unlink, access_file,
    rename_without_replacing,
};

SystemCalls calls = REAL;

}  // namespace

SystemCalls& system_calls() { return calls; }

const SystemCalls& real_system_calls() { return REAL; }

}  // namespace plat
