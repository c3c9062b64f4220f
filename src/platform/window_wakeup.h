// Wakes the window host from a wait for events when a signal comes. A signal
// breaks no such wait, and a handler may not touch SDL; so the handler writes
// a byte to a pipe, and a thread of this one's own, asleep on the pipe, pushes
// an event that ends the wait.
#pragma once

#include <string>
#include <thread>

namespace plat {

class WindowWakeup {
public:
    WindowWakeup() = default;
    WindowWakeup(const WindowWakeup&) = delete;
    WindowWakeup& operator=(const WindowWakeup&) = delete;
    ~WindowWakeup() { stop(); }

    // Once SDL has started. False, with the reason, when the pipe or the
    // thread cannot be made.
    bool start(std::string& error);
    // Before SDL ends.
    void stop();

    // For a signal handler: wakes the wait, when started.
    static void from_signal();

private:
    void run();
    std::thread thread_;
};

}  // namespace plat
