// Temporary files that a signal ending the program must not leave behind.
// A file being written under a temporary name is registered until it has
// its final name or is removed; a signal that would end the program (one at
// its default action when the first file is registered: SIGTERM, SIGINT,
// SIGHUP, SIGQUIT, SIGPIPE, ...) removes every registered file, ends the
// child or the child's process group that is named, and then ends the
// program as that signal does. Signals the program catches itself (as tov's end signals,
// which let a write finish) or ignores are left to it.
#pragma once

#include <signal.h>
#include <sys/types.h>

namespace plat {

// A registered file; unregistered when it goes.
class TempRegistration {
public:
    TempRegistration() = default;
    explicit TempRegistration(const char* path);
    ~TempRegistration() { release(); }
    TempRegistration(TempRegistration&& other) noexcept : slot_(other.slot_) { other.slot_ = -1; }
    TempRegistration& operator=(TempRegistration&& other) noexcept;

    // The file has its final name, or is gone: a signal leaves it alone.
    void release();

private:
    int slot_ = -1;  // -1: none (also when every slot is taken or the name is too long)
};

// A child that runs in a process group of its own (`group` its leader) and
// would live on past this program is killed with it; 0 for none.
void end_with_group(pid_t group);

// A child that shares this program's process group (it may ask the terminal
// for a password) and would live on past this program, reading a
// temporary file that is removed, is ended (SIGTERM) with it; 0 for none.
void end_with_child(pid_t child);

// Holds back the ending signals while a child is started and named, so that
// none can end the program between the child's start and its naming and
// leave the child running on. A child is started with the mask from before.
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld() { release(); }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

    const sigset_t& mask_before() const { return before_; }
    // A signal held back meanwhile acts now.
    void release();

private:
    sigset_t before_{};
    bool held_ = false;
};

}  // namespace plat
