#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>

#include "platform/dos.h"
#include "platform/dumps.h"
#include "system/encoding.h"
#include "platform/end_signals.h"
#include "platform/host.h"
#include "system/language.h"

extern char** environ;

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
// temporary file that TOV_SCREEN then names, its name in `temporary` so
// that it is removed once the print program is done.
bool hand_over_screen(std::string& temporary)
{
    if (const char* path = std::getenv("TOV_SCREEN"); path && *path)
        return plat::dump_screen_to(path);
    const char* tmp = std::getenv("TMPDIR");
    std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/tov-screen-XXXXXX.png";
    const int fd = mkstemps(path.data(), 4);
    if (fd < 0) {
        std::perror(_("tov: cannot create a file for the screen"));
        return false;
    }
    close(fd);
    if (!plat::dump_screen_to(path)) {
        unlink(path.c_str());
        return false;
    }
    setenv("TOV_SCREEN", path.c_str(), 1);
    temporary = path;
    return true;
}

// While the print program runs, SIGTERM and SIGHUP sent to this program are
// passed on to it; the break from the terminal reaches it directly, as it
// shares the terminal, so this program ignores it and ends as the print
// program does.
volatile std::sig_atomic_t print_program = 0;

void pass_on(int signal)
{
    if (print_program > 0)
        kill(print_program, signal);
}

constexpr int PASSED_ON[] = {SIGTERM, SIGHUP};
constexpr int LEFT_TO_IT[] = {SIGINT, SIGQUIT};

// The signals as the wait for the print program takes them. They are held
// back until its number is known; `before` is the mask to give it.
class WaitSignals {
public:
    WaitSignals()
    {
        sigemptyset(&all_);
        for (int signal : PASSED_ON)
            sigaddset(&all_, signal);
        for (int signal : LEFT_TO_IT)
            sigaddset(&all_, signal);
        sigprocmask(SIG_BLOCK, &all_, &before);
        struct sigaction passing {};
        passing.sa_handler = pass_on;
        sigemptyset(&passing.sa_mask);
        passing.sa_flags = SA_RESTART;
        struct sigaction ignoring {};
        ignoring.sa_handler = SIG_IGN;
        sigemptyset(&ignoring.sa_mask);
        int i = 0;
        for (int signal : PASSED_ON)
            sigaction(signal, &passing, &old_[i++]);
        for (int signal : LEFT_TO_IT)
            sigaction(signal, &ignoring, &old_[i++]);
    }
    // Every one of them at its default in the print program.
    const sigset_t& all() const { return all_; }
    // The print program is known: what was held back comes now.
    void release() const { sigprocmask(SIG_SETMASK, &before, nullptr); }
    // It did not start: the signals are as they were.
    void restore()
    {
        int i = 0;
        for (int signal : PASSED_ON)
            sigaction(signal, &old_[i++], nullptr);
        for (int signal : LEFT_TO_IT)
            sigaction(signal, &old_[i++], nullptr);
        release();
    }

    sigset_t before;

private:
    sigset_t all_;
    struct sigaction old_[std::size(PASSED_ON) + std::size(LEFT_TO_IT)];
};

// Starts `path` with `argv` and the environment as it stands; 0 or the
// system's errno.
int start(const std::string& path, char* const argv[], const WaitSignals& signals, pid_t& pid)
{
    posix_spawnattr_t attributes;
    if (int error = posix_spawnattr_init(&attributes))
        return error;
    posix_spawnattr_setsigdefault(&attributes, &signals.all());
    posix_spawnattr_setsigmask(&attributes, &signals.before);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    int error = posix_spawn(&pid, path.c_str(), nullptr, &attributes, argv, environ);
    if (error == ENOEXEC) {
        // A script without "#!" line runs under the shell, as execvp runs it.
        std::string shell = "sh";
        std::string script = path;
        char* shell_argv[] = {shell.data(), script.data(), nullptr};
        error = posix_spawn(&pid, "/bin/sh", nullptr, &attributes, shell_argv, environ);
    }
    posix_spawnattr_destroy(&attributes);
    return error;
}

// Ends this program as the print program ended: with its status, or killed
// by the same signal (without a core of its own).
[[noreturn]] void end_as(int status)
{
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
        std::signal(signal, SIG_DFL);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, signal);
        sigprocmask(SIG_UNBLOCK, &only, nullptr);
        raise(signal);
        _exit(128 + signal);
    }
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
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
    // Asked to end already: the print program is not started.
    plat::end_if_signalled();
    std::fflush(nullptr);
    std::string temporary;
    if (!hand_over_screen(temporary))
        return;
    if (const char* text = std::getenv("TOV_TEXT"); text && *text)
        plat::dump_text_to(text);
    plat::host().before_exec();
    std::fflush(nullptr);

    WaitSignals signals;
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    if (const int error = start(*path, argv, signals, pid)) {
        signals.restore();
        if (!temporary.empty()) {
            unlink(temporary.c_str());
            unsetenv("TOV_SCREEN");
        }
        errno = error;
        return;
    }
    print_program = pid;
    signals.release();
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!temporary.empty())
        unlink(temporary.c_str());
    end_as(status);
}

}  // namespace dos
