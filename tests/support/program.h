// Running a program from a test: an argument vector, never a shell line; its
// standard output and standard error kept apart; a clean environment; and a
// time limit, so that a program that hangs fails its test instead of hanging
// the whole run.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct Command {
    // The program, as a path or a name looked up on PATH, and its arguments.
    std::vector<std::string> args;
    // Set over the clean environment; an empty value unsets a variable. The
    // clean environment passes on only what finds programs and folders and
    // what the sanitizers read (see program.cpp), in the tests' locale: no
    // TOV_*, printer, display or locale setting of the caller.
    std::map<std::string, std::string> env;
    // Where the program runs; empty for where the test runs.
    std::string dir;
    // The bytes of standard input; without them it reads /dev/null.
    std::optional<std::string> input;
    // A file standard output goes to instead of a pipe (/dev/full, say);
    // Ran::out is then empty.
    std::string output;
    // Standard error is a terminal (a pseudo-terminal 80 columns wide that
    // passes bytes as they are written) instead of a pipe.
    bool terminal = false;
    // Signals the program starts with ignored, as a parent such as nohup
    // leaves them; every other one is at its default.
    std::vector<int> ignored;
    // Killed, its whole process group, when it runs longer.
    std::chrono::milliseconds limit = std::chrono::seconds(120);
};

struct Ran {
    Command command;
    int status = -1;         // the exit status, or 128 + the signal that ended it
    int signal = 0;          // the signal that ended it; 0 when it exited
    bool timed_out = false;  // killed at the time limit
    std::string failure;     // why it could not be started, when it could not
    std::string out, err;
    std::string folder;  // the listing of command.dir as the program left it

    // The command, how it ended, the folder's listing, standard output and
    // standard error, for the message of a failed assertion.
    std::string describe() const;
};

// Runs the program to its end.
Ran run(Command command);
Ran run(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {},
        const std::string& dir = {});

// A program the test acts on while it runs (sends it a signal, say). Its
// output is read and its input written only in wait(), so a program that
// writes much stalls until then. One still running when the object goes is
// killed.
class Process {
public:
    explicit Process(Command command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return pid_; }
    void signal(int signal) const;
    // Writes the input, reads the output to the end and waits for the end,
    // within the time limit counted from the start.
    Ran wait();

private:
    Ran ran_;
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1, err_ = -1;
    std::chrono::steady_clock::time_point deadline_;
};
