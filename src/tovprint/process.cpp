#include "tovprint/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

}  // namespace

RunResult run_program(const std::string& path, const Run& run)
{
    RunResult result;
    std::vector<std::string> args = run.args;
    std::vector<std::string> env = environment_with(run.env_set);
    std::vector<char*> argv = pointers_to(args);
    std::vector<char*> envp = pointers_to(env);

    int pipe_ends[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (run.capture_output) {
        if (pipe2(pipe_ends, O_CLOEXEC) != 0) {
            result.error = std::strerror(errno);
            posix_spawn_file_actions_destroy(&actions);
            return result;
        }
        posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    std::fflush(nullptr);
    pid_t pid = 0;
    int failed = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (run.capture_output) {
        close(pipe_ends[1]);
        if (failed == 0) {
            char buffer[4096];
            ssize_t got = 0;
            while ((got = read(pipe_ends[0], buffer, sizeof buffer)) != 0) {
                if (got > 0)
                    result.output.append(buffer, static_cast<std::size_t>(got));
                else if (errno != EINTR)
                    break;
            }
        }
        close(pipe_ends[0]);
    }
    if (failed != 0) {
        result.error = std::strerror(failed);
        return result;
    }
    int wait_status = 0;
    while (waitpid(pid, &wait_status, 0) < 0) {
        if (errno != EINTR) {
            result.error = std::strerror(errno);
            return result;
        }
    }
    result.started = true;
    result.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
    return result;
}

}  // namespace tovprint
