#include "tovprint/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "system/descriptor.h"
#include "system/temp_cleanup.h"

extern char** environ;

namespace tovprint {

namespace {

std::vector<std::string> environment_with(const std::vector<std::string>& additions)
{
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        std::string_view current(*entry);
        bool replaced = false;
        for (const std::string& added : additions)
            replaced = replaced || current.substr(0, current.find('=') + 1) == added.substr(0, added.find('=') + 1);
        if (!replaced)
            env.emplace_back(current);
    }
    env.insert(env.end(), additions.begin(), additions.end());
    return env;
}

std::vector<char*> pointers_to(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// How long a wait goes without a look at whether the program has ended,
// when no output of its own wakes it.
constexpr int END_LOOK_MS = 20;

using Clock = std::chrono::steady_clock;

// True once the program has ended, its status in `wait_status`; a failed
// wait ends the following too, with the reason.
bool waited(pid_t pid, int& wait_status, RunResult& result)
{
    for (;;) {
        const pid_t got = waitpid(pid, &wait_status, WNOHANG);
        if (got >= 0)
            return got == pid;
        if (errno != EINTR) {
            result.error = std::strerror(errno);
            return true;
        }
    }
}

// Drains the pipe, open without blocking; false at its end or past the cap.
bool take_output(int fd, const Run& run, RunResult& result)
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            result.output.append(buffer, static_cast<std::size_t>(got));
            if (result.output.size() > run.output_cap) {
                result.output.resize(run.output_cap);
                result.talked_on = true;
                return false;
            }
        } else if (got == 0) {
            return false;
        } else if (errno != EINTR) {
            return errno == EAGAIN;
        }
    }
}

// Follows the program to its end, its output read as it comes; at the
// limit it is killed.
void follow(pid_t pid, int output, const Run& run, RunResult& result, int& wait_status)
{
    const Clock::time_point deadline = Clock::now() + run.limit;
    bool reading = output >= 0;
    for (;;) {
        if (waited(pid, wait_status, result)) {
            if (reading)
                take_output(output, run, result);
            return;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            result.timed_out = true;
            break;
        }
        pollfd ready{output, POLLIN, 0};
        const int look = static_cast<int>(std::min<long long>(left, END_LOOK_MS));
        if (poll(&ready, reading ? 1 : 0, look) > 0 && !take_output(output, run, result)) {
            reading = false;
            if (result.talked_on)
                break;
        }
    }
    kill(run.capture_output ? -pid : pid, SIGKILL);
    while (waitpid(pid, &wait_status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

RunResult run_program(const std::string& path, const Run& run)
{
    RunResult result;
    std::vector<std::string> args = run.args;
    std::vector<std::string> env = environment_with(run.env_set);
    std::vector<char*> argv = pointers_to(args);
    std::vector<char*> envp = pointers_to(env);

    // The pipe's ends close themselves on every way out.
    plat::Descriptor read_end;
    plat::Descriptor write_end;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (run.capture_output) {
        int pipe_ends[2] = {-1, -1};
        if (pipe2(pipe_ends, O_CLOEXEC) != 0) {
            result.error = std::strerror(errno);
            posix_spawn_file_actions_destroy(&actions);
            return result;
        }
        read_end = plat::Descriptor(pipe_ends[0]);
        write_end = plat::Descriptor(pipe_ends[1]);
        posix_spawn_file_actions_adddup2(&actions, write_end.get(), STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    // No ending signal acts until the program is named to end with this one.
    plat::EndingSignalsHeld held;
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &held.mask_before());
    short flags = POSIX_SPAWN_SETSIGMASK;
    if (run.capture_output) {
        posix_spawnattr_setpgroup(&attributes, 0);
        flags |= POSIX_SPAWN_SETPGROUP;
    }
    posix_spawnattr_setflags(&attributes, flags);
    std::fflush(nullptr);
    pid_t pid = 0;
    int failed = posix_spawn(&pid, path.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (run.capture_output) {
        // Only the program holds the writing end now, so its end is the
        // pipe's end.
        write_end.close();
        fcntl(read_end.get(), F_SETFL, O_NONBLOCK);
    }
    int wait_status = 0;
    if (failed == 0) {
        // Whatever ends this program ends the run too: lp reads a temporary
        // file that goes with this program.
        if (run.capture_output)
            plat::end_with_group(pid);
        else
            plat::end_with_child(pid);
        held.release();
        follow(pid, read_end.get(), run, result, wait_status);
        plat::end_with_group(0);
        plat::end_with_child(0);
    }
    read_end.close();
    if (failed != 0) {
        result.error = std::strerror(failed);
        return result;
    }
    if (!result.error.empty())
        return result;
    result.started = true;
    result.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
    return result;
}

}  // namespace tovprint
