#include "platform/end_signals.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/dos.h"

namespace plat {

namespace {

volatile std::sig_atomic_t received = 0;
volatile std::sig_atomic_t wake_fd = -1;
// The end has begun: what runs at the end (the dumps) may read input again.
bool ending = false;

void on_end_signal(int signal)
{
    received = signal;
    if (wake_fd >= 0) {
        const int saved = errno;
        [[maybe_unused]] const auto written = write(wake_fd, "", 1);
        errno = saved;
    }
}

}  // namespace

void catch_end_signals()
{
    struct sigaction action {};
    action.sa_handler = on_end_signal;
    sigemptyset(&action.sa_mask);
    // A save or a write the signal comes in finishes first.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        // A signal the parent ignored is its choice for this program too.
        struct sigaction old {};
        if (sigaction(signal, nullptr, &old) == 0 && !(old.sa_flags & SA_SIGINFO) && old.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
    }
}

void wake_on_end_signal(int fd) { wake_fd = fd; }

bool end_signalled() { return received != 0; }

void end_if_signalled()
{
    if (const int signal = received; signal && !ending) {
        ending = true;
        dos::terminate(128 + signal);
    }
}

void end_now_if_signalled()
{
    const int signal = received;
    if (!signal)
        return;
    end_if_signalled();
    _exit(128 + signal);
}

}  // namespace plat
