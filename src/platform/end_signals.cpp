#include "platform/end_signals.h"

#include <csignal>

#include "platform/dos.h"

namespace plat {

namespace {

volatile std::sig_atomic_t received = 0;

void on_end_signal(int signal) { received = signal; }

}  // namespace

void catch_end_signals()
{
    struct sigaction action {};
    action.sa_handler = on_end_signal;
    sigemptyset(&action.sa_mask);
    // A save or a write the signal comes in finishes first.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

bool end_signalled() { return received != 0; }

void end_if_signalled()
{
    if (const int signal = received)
        dos::terminate(128 + signal);
}

}  // namespace plat
