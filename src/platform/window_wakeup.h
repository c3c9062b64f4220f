// Wakes the window host from a wait for events when a signal comes. A signal
// breaks no such wait, and a handler may not touch SDL; so the handler writes
// a byte to a pipe, and a thread of this one's own, asleep on the pipe, pushes
// an event that ends the wait. The same thread watches the input method's
// socket (input_method_socket.h), which the wait does not.
#pragma once

#include <atomic>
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

    // Wakes the wait also when `fd` has something to read; -1 watches
    // nothing. Once it has woken the wait, the descriptor is not watched
    // again until pumped() says SDL has read what came.
    void watch(int fd);
    // After every pump of SDL's events; `woken` when the pump took the
    // wake-up's event and had SDL pump after it. A descriptor SDL leaves
    // unread after such pumps is not one it reads, and one hung up has
    // nothing more to say: it is no longer watched, as it would only keep
    // waking the wait.
    void pumped(bool woken);

private:
    void run();
    void poke();  // makes the thread look again at what it watches
    std::thread thread_;
    std::atomic<int> watched_{-1};
    std::atomic<bool> armed_{true};
    std::atomic<int> waiting_{0};  // bytes the watched descriptor held when it woke the wait
    std::atomic<bool> hung_up_{false};
    int unread_ = 0;               // pumps in a row that left them unread
    int refused_ = -1;             // the descriptor found unread
};

}  // namespace plat
