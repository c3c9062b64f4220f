#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/dos.h"
#include "platform/dumps.h"
#include "platform/encoding.h"
#include "platform/host.h"

namespace dos {

namespace {

bool is_program(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::string search_path()
{
    if (const char* path = std::getenv("PATH"))
        return path;
    // The system's default when PATH is unset.
    std::string fallback(confstr(_CS_PATH, nullptr, 0), '\0');
    if (!fallback.empty()) {
        confstr(_CS_PATH, fallback.data(), fallback.size());
        fallback.pop_back();
    }
    return fallback;
}

// As execvp finds a program: a name with a "/" as it stands, otherwise along
// PATH, where an empty entry names the current directory. The current
// directory is not searched unless PATH names it, so a file that merely lies
// there is never run by mistake.
std::optional<std::string> find_program(const std::string& name)
{
    if (name.find('/') != std::string::npos)
        return is_program(name) ? std::optional(name) : std::nullopt;
    const std::string dirs = search_path();
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = dirs.find(':', start);
        std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + name;
        if (is_program(candidate))
            return candidate;
        if (end == std::string::npos)
            return std::nullopt;
        start = end + 1;
    }
}

// The screen the print program will find: TOV_SCREEN, or a new private
// temporary file that TOV_SCREEN then names.
bool hand_over_screen()
{
    if (const char* path = std::getenv("TOV_SCREEN"); path && *path)
        return plat::dump_screen_to(path);
    const char* tmp = std::getenv("TMPDIR");
    std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/tov-screen-XXXXXX.png";
    const int fd = mkstemps(path.data(), 4);
    if (fd < 0) {
        std::perror("tov: cannot create a file for the screen");
        return false;
    }
    close(fd);
    if (!plat::dump_screen_to(path)) {
        unlink(path.c_str());
        return false;
    }
    setenv("TOV_SCREEN", path.c_str(), 1);
    return true;
}

}  // namespace

void exec(const char* name)
{
    if (!name)
        return;
    std::string program = plat::host_name(name);
    if (program.find_first_not_of(' ') == std::string::npos)
        return;
    const std::optional<std::string> path = find_program(program);
    if (!path)
        return;
    std::fflush(nullptr);
    if (!hand_over_screen())
        return;
    if (const char* text = std::getenv("TOV_TEXT"); text && *text)
        plat::dump_text_to(text);
    plat::host().before_exec();
    std::fflush(nullptr);
    char* argv[] = {program.data(), nullptr};
    execv(path->c_str(), argv);
    if (errno == ENOEXEC) {
        // A script without "#!" line runs under the shell, as execvp runs it.
        std::string shell = "sh";
        std::string script = *path;
        char* shell_argv[] = {shell.data(), script.data(), nullptr};
        execv("/bin/sh", shell_argv);
    }
}

}  // namespace dos
