#include "support/program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "support/temp_dir.h"

extern char** environ;

namespace {

// All that is passed on from the test's own environment: what finds
// programs and folders, and what the sanitizers and coverage runs read.
constexpr const char* PASSED_ON[] = {"PATH",          "HOME",         "TMPDIR",        "USER",
                                     "LOGNAME",       "LD_LIBRARY_PATH", "ASAN_OPTIONS", "LSAN_OPTIONS",
                                     "UBSAN_OPTIONS", "ASAN_SYMBOLIZER_PATH", "LLVM_PROFILE_FILE", "GCOV_PREFIX",
                                     "GCOV_PREFIX_STRIP"};

// The tests' locale: the programs' own texts, UTF-8 on the terminal. A test
// of another language sets its variables itself.
constexpr std::pair<const char*, const char*> LOCALE[] = {{"LANG", "C.UTF-8"}, {"LC_MESSAGES", "C.UTF-8"}};

std::vector<std::string> environment_for(const std::map<std::string, std::string>& env)
{
    std::map<std::string, std::string> variables;
    for (const char* name : PASSED_ON)
        if (const char* value = std::getenv(name))
            variables[name] = value;
    for (auto [name, value] : LOCALE)
        variables[name] = value;
    for (const auto& [name, value] : env)
        if (value.empty())
            variables.erase(name);
        else
            variables[name] = value;
    std::vector<std::string> entries;
    for (const auto& [name, value] : variables)
        entries.push_back(name + "=" + value);
    return entries;
}

std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> result;
    for (std::string& s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

void close_fd(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

// A pseudo-terminal as a pair like a pipe's: the side read, then the side
// the program writes to. Raw, so that a line end stays one byte.
bool open_terminal(int ends[2])
{
    int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char name[128];
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 || ptsname_r(master, name, sizeof name) != 0) {
        if (master >= 0)
            close(master);
        return false;
    }
    int slave = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios modes{};
    if (slave < 0 || tcgetattr(slave, &modes) != 0) {
        close(master);
        if (slave >= 0)
            close(slave);
        return false;
    }
    cfmakeraw(&modes);
    tcsetattr(slave, TCSANOW, &modes);
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 80;
    ioctl(slave, TIOCSWINSZ, &size);
    ends[0] = master;
    ends[1] = slave;
    return true;
}

// What the child tells the parent when it cannot become the program.
struct Report {
    int stage;  // 0 going into the folder, 1 starting the program
    int error;
};

// The child's side of fork: never returns, and calls only what is safe
// between fork and exec.
[[noreturn]] void become(const Command& command, char** argv, char** envp, int in, int out, int err, int report)
{
    setpgid(0, 0);
    // Default dispositions and no blocked signal, whatever the test set for
    // itself: an ignored signal would stay ignored in the program.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    for (int s = 1; s < NSIG; ++s)
        sigaction(s, &fallback, nullptr);
    struct sigaction ignoring {};
    ignoring.sa_handler = SIG_IGN;
    for (int s : command.ignored)
        sigaction(s, &ignoring, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    Report r{0, 0};
    if (!command.dir.empty() && chdir(command.dir.c_str()) != 0) {
        r.error = errno;
        if (write(report, &r, sizeof r) < 0) {
        }
        _exit(126);
    }
    // execvp looks the name up on the PATH of the environment it finds.
    environ = envp;
    execvp(argv[0], argv);
    r = {1, errno};
    if (write(report, &r, sizeof r) < 0) {
    }
    _exit(127);
}

// Reads what is there; false once the pipe is at its end or broken.
bool take(int fd, std::string& into)
{
    char buffer[65536];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return n < 0 && errno == EAGAIN;
    }
}

}  // namespace

Process::Process(Command command)
{
    ran_.command = std::move(command);
    const Command& c = ran_.command;
    deadline_ = std::chrono::steady_clock::now() + c.limit;
    if (c.args.empty()) {
        ran_.failure = "no program named";
        return;
    }
    std::vector<std::string> args = c.args, environment = environment_for(c.env);
    std::vector<char*> argv = pointers(args), envp = pointers(environment);

    int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1}, report[2] = {-1, -1};
    const bool to_file = !c.output.empty();
    if (to_file)
        out[1] = open(c.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool made = (to_file ? out[1] >= 0 : pipe2(out, O_CLOEXEC) == 0) &&
                (c.terminal ? open_terminal(err) : pipe2(err, O_CLOEXEC) == 0) && pipe2(report, O_CLOEXEC) == 0;
    if (c.input)
        made = made && pipe2(in, O_CLOEXEC) == 0;
    else
        made = made && (in[0] = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;
    if (made)
        pid_ = fork();
    if (pid_ == 0)
        become(c, argv.data(), envp.data(), in[0], out[1], err[1], report[1]);
    const int error = errno;
    for (int* end : {&in[0], &out[1], &err[1], &report[1]})
        close_fd(*end);
    in_ = in[1];
    out_ = out[0];
    err_ = err[0];
    if (pid_ < 0) {
        ran_.failure = std::string(made ? "cannot fork: " : "cannot make its pipes: ") + std::strerror(error);
        close_fd(report[0]);
        return;
    }
    // The parent sets the group too, so that a kill at the limit reaches the
    // group however soon it comes.
    setpgid(pid_, pid_);
    for (int fd : {in_, out_, err_})
        if (fd >= 0)
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    Report r{};
    ssize_t n;
    while ((n = read(report[0], &r, sizeof r)) < 0 && errno == EINTR) {
    }
    close_fd(report[0]);
    if (n == static_cast<ssize_t>(sizeof r))
        ran_.failure = (r.stage == 0 ? "cannot go into " + c.dir : "cannot run " + c.args[0]) + ": " +
                       std::strerror(r.error);
}

Process::~Process()
{
    if (pid_ > 0) {
        kill(-pid_, SIGKILL);
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    for (int* fd : {&in_, &out_, &err_})
        close_fd(*fd);
}

void Process::signal(int signal) const
{
    if (pid_ > 0)
        kill(pid_, signal);
}

Ran Process::wait()
{
    if (pid_ <= 0)
        return ran_;
    // A program that ends before it has read its input must not end the
    // test with SIGPIPE: the signal is held while the input is written and
    // taken back afterwards.
    sigset_t pipe_signal, before;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_signal, &before);

    const std::string input = ran_.command.input.value_or("");
    std::size_t written = 0;
    if (in_ >= 0 && input.empty())
        close_fd(in_);
    int ended = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    int wstatus = 0;
    bool exited = false;
    while (!exited) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ran_.timed_out = true;
            kill(-pid_, SIGKILL);
            kill(pid_, SIGKILL);
            waitpid(pid_, &wstatus, 0);
            break;
        }
        // Without a pidfd, the end is looked for between short waits.
        int timeout = static_cast<int>(std::min<long long>(left.count(), ended >= 0 ? 1000 : 10));
        pollfd fds[4];
        nfds_t count = 0;
        for (int fd : {out_, err_})
            if (fd >= 0)
                fds[count++] = {fd, POLLIN, 0};
        if (in_ >= 0)
            fds[count++] = {in_, POLLOUT, 0};
        if (ended >= 0)
            fds[count++] = {ended, POLLIN, 0};
        poll(fds, count, timeout);
        if (out_ >= 0 && !take(out_, ran_.out))
            close_fd(out_);
        if (err_ >= 0 && !take(err_, ran_.err))
            close_fd(err_);
        if (in_ >= 0) {
            ssize_t n = write(in_, input.data() + written, input.size() - written);
            if (n > 0)
                written += static_cast<std::size_t>(n);
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == input.size())
                close_fd(in_);
        }
        const pid_t reaped = waitpid(pid_, &wstatus, WNOHANG);
        if (reaped < 0 && errno == ECHILD) {
            // Reaped elsewhere (SIGCHLD ignored, say): how it ended is lost.
            ran_.failure = "its exit status was taken by someone else";
            wstatus = -1;
            break;
        }
        exited = reaped == pid_;
    }
    close_fd(ended);
    // What the program wrote before it ended is in the pipes still; a
    // process it left behind may hold them open, so they are not read to
    // their end.
    for (auto [fd, into] : {std::pair{&out_, &ran_.out}, std::pair{&err_, &ran_.err}})
        if (*fd >= 0) {
            take(*fd, *into);
            close_fd(*fd);
        }
    close_fd(in_);
    pid_ = -1;

    sigset_t pending;
    sigpending(&pending);
    if (sigismember(&pending, SIGPIPE) && !sigismember(&before, SIGPIPE)) {
        const timespec now{0, 0};
        sigtimedwait(&pipe_signal, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);

    if (wstatus == -1) {
        ran_.status = -1;
    } else if (WIFEXITED(wstatus)) {
        ran_.status = WEXITSTATUS(wstatus);
    } else if (WIFSIGNALED(wstatus)) {
        ran_.signal = WTERMSIG(wstatus);
        ran_.status = 128 + ran_.signal;
    }
    if (!ran_.command.dir.empty())
        ran_.folder = listing(ran_.command.dir);
    return ran_;
}

Ran run(Command command) { return Process(std::move(command)).wait(); }

Ran run(const std::vector<std::string>& args, const std::map<std::string, std::string>& env, const std::string& dir)
{
    Command command;
    command.args = args;
    command.env = env;
    command.dir = dir;
    return run(std::move(command));
}
