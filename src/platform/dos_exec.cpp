#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "platform/dos.h"
#include "platform/dumps.h"
#include "system/file_identity.h"
#include "system/encoding.h"
#include "platform/end_signals.h"
#include "platform/host.h"
#include "system/language.h"
#include "system/program_search.h"

extern char** environ;

namespace dos {

namespace {

// The screen the print program will find: TOV_SCREEN, or a new private
// temporary file that TOV_SCREEN then names, its name in `temporary` so
// that it is removed once the print program is done. 0, or the system's
// errno.
int hand_over_screen(std::string& temporary)
{
    // A TOV_SCREEN that names a file the run reads is told of and left be;
    // the screen goes over in a temporary file then, as without one.
    if (const char* path = std::getenv("TOV_SCREEN"); path && *path) {
        const bool read = !plat::run_input_at(path).empty();
        const int error = plat::dump_screen_to(path);
        if (!read)
            return error;
    }
    // A TMPDIR that cannot take the file (gone, not writable) leaves /tmp,
    // as the companion programs fall back to it.
    const char* tmp = std::getenv("TMPDIR");
    std::string path;
    int fd = -1;
    for (const char* folder : {tmp && *tmp ? tmp : nullptr, "/tmp"}) {
        if (!folder || fd >= 0)
            continue;
        path = std::string(folder) + "/tov-screen-XXXXXX.png";
        fd = mkstemps(path.data(), 4);
    }
    if (fd < 0) {
        const int error = errno;
        std::perror(_("tov: cannot create a file for the screen"));
        return error;
    }
    close(fd);
    if (const int error = plat::dump_screen_to(path)) {
        unlink(path.c_str());
        return error;
    }
    setenv("TOV_SCREEN", path.c_str(), 1);
    temporary = path;
    return 0;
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
// back until its number is known; `before` is the mask to give it. One that
// the parent ignored stays ignored, here and in the print program.
class WaitSignals {
public:
    WaitSignals()
    {
        sigemptyset(&all_);
        int i = 0;
        for (int signal : PASSED_ON)
            taken_[i++] = not_ignored(signal);
        for (int signal : LEFT_TO_IT)
            taken_[i++] = not_ignored(signal);
        i = 0;
        for (int signal : PASSED_ON)
            if (taken_[i++])
                sigaddset(&all_, signal);
        for (int signal : LEFT_TO_IT)
            if (taken_[i++])
                sigaddset(&all_, signal);
        sigprocmask(SIG_BLOCK, &all_, &before);
        struct sigaction passing {};
        passing.sa_handler = pass_on;
        sigemptyset(&passing.sa_mask);
        passing.sa_flags = SA_RESTART;
        struct sigaction ignoring {};
        ignoring.sa_handler = SIG_IGN;
        sigemptyset(&ignoring.sa_mask);
        i = 0;
        for (int signal : PASSED_ON) {
            if (taken_[i])
                sigaction(signal, &passing, &old_[i]);
            ++i;
        }
        for (int signal : LEFT_TO_IT) {
            if (taken_[i])
                sigaction(signal, &ignoring, &old_[i]);
            ++i;
        }
    }
    // Every one taken here at its default in the print program.
    const sigset_t& all() const { return all_; }
    // The print program is known: what was held back comes now.
    void release() const { sigprocmask(SIG_SETMASK, &before, nullptr); }
    // It did not start: the signals are as they were.
    void restore()
    {
        int i = 0;
        for (int signal : PASSED_ON) {
            if (taken_[i])
                sigaction(signal, &old_[i], nullptr);
            ++i;
        }
        for (int signal : LEFT_TO_IT) {
            if (taken_[i])
                sigaction(signal, &old_[i], nullptr);
            ++i;
        }
        release();
    }

    sigset_t before;

private:
    static bool not_ignored(int signal)
    {
        struct sigaction now {};
        return sigaction(signal, nullptr, &now) != 0 || (now.sa_flags & SA_SIGINFO) || now.sa_handler != SIG_IGN;
    }

    sigset_t all_;
    static constexpr std::size_t COUNT = std::size(PASSED_ON) + std::size(LEFT_TO_IT);
    bool taken_[COUNT] = {};
    struct sigaction old_[COUNT] = {};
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

int exec(const char* name)
{
    const std::string program = name ? plat::host_name(name) : std::string();
    // A blank name names no program, as execvp finds none.
    if (program.find_first_not_of(' ') == std::string::npos)
        return ENOENT;
    const plat::FoundProgram found = plat::find_program(program);
    if (found.path.empty())
        return found.error;
    // Asked to end already: the print program is not started.
    plat::end_if_signalled();
    std::fflush(nullptr);
    std::string temporary;
    if (const int error = hand_over_screen(temporary))
        return error;
    if (const char* text = std::getenv("TOV_TEXT"); text && *text)
        plat::dump_text_to(text);
    plat::host().before_exec();
    std::fflush(nullptr);

    WaitSignals signals;
    std::string argument = program;
    char* argv[] = {argument.data(), nullptr};
    pid_t pid = 0;
    if (const int error = start(found.path, argv, signals, pid)) {
        signals.restore();
        if (!temporary.empty()) {
            unlink(temporary.c_str());
            unsetenv("TOV_SCREEN");
        }
        return error;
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
