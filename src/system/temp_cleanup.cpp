#include "system/temp_cleanup.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

namespace plat {

namespace {

// The handler may only use what is safe in a signal handler: the registry
// is a fixed table of slots claimed and freed through atomics. A slot's path
// is written while the slot is only claimed, and published (SET) once it is
// whole; the handler reads the published path in place and never copies it.
// A handler counts itself a reader of a slot before it looks, and a slot is
// unpublished and then waits for its readers before it is freed, so no path
// is written again while a handler may be reading it.
constexpr int SLOTS = 64;

enum State { FREE, CLAIMED, SET };

struct Slot {
    std::atomic<int> state{FREE};
    std::atomic<int> readers{0};
    char path[PATH_MAX]{};
};

// Set up at compile time: a table made at start would touch every one of
// its pages, a page fault each, in every run of every program.
constinit Slot slots[SLOTS];
std::atomic<pid_t> child_group{0};
std::atomic<pid_t> child_alone{0};

constexpr int ENDING_SIGNALS[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGPIPE,   SIGALRM,
                                  SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF};

void remove_registered(Slot& slot)
{
    slot.readers.fetch_add(1);
    if (slot.state.load() == SET)
        unlink(slot.path);
    slot.readers.fetch_sub(1);
}

void on_ending_signal(int signal)
{
    for (Slot& slot : slots)
        remove_registered(slot);
    if (const pid_t group = child_group.load(); group > 0)
        kill(-group, SIGKILL);
    if (const pid_t child = child_alone.load(); child > 0)
        kill(child, SIGTERM);
    // The program ends as the signal would have ended it.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    raise(signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
}

// Takes every ending signal still at its default action.
void install_handlers()
{
    struct sigaction action {};
    action.sa_handler = on_ending_signal;
    sigemptyset(&action.sa_mask);
    for (int signal : ENDING_SIGNALS)
        sigaddset(&action.sa_mask, signal);
    for (int signal : ENDING_SIGNALS) {
        struct sigaction old {};
        if (sigaction(signal, nullptr, &old) == 0 && !(old.sa_flags & SA_SIGINFO) && old.sa_handler == SIG_DFL)
            sigaction(signal, &action, nullptr);
    }
}

void ensure_handlers()
{
    static std::once_flag installed;
    std::call_once(installed, install_handlers);
}

int claim(const char* path)
{
    ensure_handlers();
    if (std::strlen(path) >= PATH_MAX)
        return -1;
    for (int i = 0; i < SLOTS; ++i) {
        int expected = FREE;
        if (!slots[i].state.compare_exchange_strong(expected, CLAIMED))
            continue;
        std::strcpy(slots[i].path, path);
        slots[i].state.store(SET);
        return i;
    }
    return -1;
}

}  // namespace

TempRegistration::TempRegistration(const char* path) : slot_(claim(path)) {}

TempRegistration& TempRegistration::operator=(TempRegistration&& other) noexcept
{
    if (this != &other) {
        release();
        slot_ = other.slot_;
        other.slot_ = -1;
    }
    return *this;
}

void TempRegistration::release()
{
    if (slot_ < 0)
        return;
    // A handler that counted itself a reader before the slot was unpublished
    // may still be reading its path: the slot is freed, and may be written
    // again, only once it is done.
    Slot& slot = slots[slot_];
    slot.state.store(CLAIMED);
    while (slot.readers.load() != 0)
        std::this_thread::yield();
    slot.state.store(FREE);
    slot_ = -1;
}

EndingSignalsHeld::EndingSignalsHeld()
{
    ensure_handlers();
    sigset_t ending;
    sigemptyset(&ending);
    for (int signal : ENDING_SIGNALS)
        sigaddset(&ending, signal);
    held_ = pthread_sigmask(SIG_BLOCK, &ending, &before_) == 0;
}

void EndingSignalsHeld::release()
{
    if (held_)
        pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    held_ = false;
}

void end_with_group(pid_t group)
{
    if (group > 0)
        ensure_handlers();
    child_group.store(group);
}

void end_with_child(pid_t child)
{
    if (child > 0)
        ensure_handlers();
    child_alone.store(child);
}

}  // namespace plat
