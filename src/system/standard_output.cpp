#include "system/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "system/language.h"

namespace plat {

namespace {

// The errno of the first write or flush of standard output that failed.
int first_failure = 0;
// Whether anything was ever handed to standard output.
bool written = false;

std::function<int(int)>& end_routine()
{
    static std::function<int(int)> routine;
    return routine;
}

}  // namespace

bool write_stdout(std::string_view text)
{
    written = written || !text.empty();
    // The flush comes even after a short write, so that stdio's own error
    // state and the kept reason agree.
    const bool wrote = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    int error = wrote ? 0 : errno;
    if (std::fflush(stdout) != 0 && error == 0)
        error = errno;
    if (error != 0 && first_failure == 0)
        first_failure = error;
    return error == 0 && !std::ferror(stdout);
}

std::string close_stdout()
{
    int error = first_failure;
    // What printf and the like left in the buffer goes out now; a failure
    // here still has its errno.
    if (std::fflush(stdout) != 0 && error == 0)
        error = errno;
    const bool failed_before = std::ferror(stdout) != 0;
    errno = 0;
    const bool close_failed = std::fclose(stdout) != 0;
    const int close_error = errno;
    if (close_failed && error == 0 && !(close_error == EBADF && !written && !failed_before))
        error = close_error;
    if (error != 0)
        return std::strerror(error);
    // A failure stdio saw in a write made elsewhere, whose errno is gone.
    if (failed_before)
        return _("a write failed");
    return {};
}

void set_program_end(std::function<int(int status)> end) { end_routine() = std::move(end); }

int program_end(int status)
{
    // Taken out first, so that an end met while it runs ends as it stands.
    std::function<int(int)> end = std::exchange(end_routine(), nullptr);
    return end ? end(status) : status;
}

}  // namespace plat
