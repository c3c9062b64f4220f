// SIGTERM and SIGHUP end a running tov as the break does: the screens are
// dumped, and the status is the signal's usual one.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "fixtures.h"
#include "system/png.h"

extern char** environ;

namespace {

// Starts tov in `dir` on `args`, its standard output a pipe that is not read
// yet, so that tov cannot get far past the point where the pipe is full.
pid_t start_tov(const TovDir& dir, const std::vector<std::string>& args, int& out)
{
    const std::string binary = std::string(TOV_BINARY_DIR) + "/bin/tov";
    std::vector<std::string> settings;
    for (char** e = environ; *e; ++e) {
        const std::string kv = *e;
        if (!kv.starts_with("DISPLAY=") && !kv.starts_with("WAYLAND_DISPLAY=") && !kv.starts_with("TOV_"))
            settings.push_back(kv);
    }
    settings.push_back("TOV_INPUT=" + dir.at("input.script"));
    settings.push_back("TOV_SCREEN=" + dir.at("screen.png"));
    settings.push_back("TOV_TEXT=" + dir.at("text.txt"));
    std::vector<std::string> arguments{binary};
    arguments.insert(arguments.end(), args.begin(), args.end());
    std::vector<char*> argv, envp;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& s : settings)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.path().c_str()) != 0)
            _exit(126);
        dup2(pipe_ends[1], 1);
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        execve(binary.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    close(pipe_ends[1]);
    out = pipe_ends[0];
    return pid;
}

bool appears(const TovDir& dir, const std::string& name)
{
    for (int waits = 0; waits < 30000; ++waits) {
        if (dir.exists(name))
            return true;
        usleep(1000);
    }
    return false;
}

TEST(EndSignals, EndTheRunWithTheDumpsMadeAndTheSignalsStatus)
{
    // Each check prints a verdict: far more than a pipe holds.
    std::string script = "text started.txt\n";
    for (int i = 0; i < 10000; ++i)
        script += "key c\n";
    for (int signal : {SIGTERM, SIGHUP}) {
        TovDir dir;
        dir.write("cup.dat", CUP_DAT);
        dir.write("input.script", script);
        int out = -1;
        const pid_t pid = start_tov(dir, {"cup.dat"}, out);
        ASSERT_GT(pid, 0);
        // The first dump is made at the first read of input, once the
        // machine is running.
        const bool started = appears(dir, "started.txt");
        kill(pid, started ? signal : SIGKILL);
        char buffer[65536];
        while (read(out, buffer, sizeof buffer) > 0) {
        }
        close(out);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(started) << "tov never read its input";
        ASSERT_TRUE(WIFEXITED(status)) << strsignal(signal) << ": status " << status;
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal) << strsignal(signal);
        const std::string text = dir.read("text.txt");
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25) << strsignal(signal) << ": the text screen dumped";
        plat::ScreenImage screen = dir.screen();
        EXPECT_EQ(screen.at(0, 0), 1) << "the grid, in the dump made at the end";
    }
}

}  // namespace
