#include "platform/window_wakeup.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <system_error>

#include "platform/end_signals.h"

namespace plat {

namespace {

// A signal writes a zero byte; this one ends the thread, and this one has
// it look again at the descriptor it watches.
constexpr char STOP = 's';
constexpr char LOOK = 'l';

// Made once and kept for the process: a handler that comes while the thread
// stops may still write to it, and must never write to a descriptor that has
// been closed and reused for something else.
int pipe_ends[2] = {-1, -1};
volatile std::sig_atomic_t wake_fd = -1;

bool make_pipe(std::string& error)
{
    if (pipe_ends[0] >= 0)
        return true;
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) {
        error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return false;
    }
    // A signal handler must never block on a full pipe; a full one wakes the
    // thread anyway.
    fcntl(pipe_ends[1], F_SETFL, O_NONBLOCK);
    return true;
}

}  // namespace

bool WindowWakeup::start(std::string& error)
{
    if (thread_.joinable())
        return true;
    if (!make_pipe(error))
        return false;
    try {
        thread_ = std::thread([this] { run(); });
    } catch (const std::system_error& e) {
        error = std::string("cannot start a thread: ") + e.what();
        return false;
    }
    wake_fd = pipe_ends[1];
    wake_on_end_signal(pipe_ends[1]);
    return true;
}

void WindowWakeup::stop()
{
    if (!thread_.joinable())
        return;
    wake_on_end_signal(-1);
    wake_fd = -1;
    // The pipe is never full for long: the thread empties it.
    while (write(pipe_ends[1], &STOP, 1) != 1) {
        if (errno != EINTR && errno != EAGAIN) {
            thread_.detach();  // it cannot be told to end: left asleep on the pipe
            return;
        }
        std::this_thread::yield();
    }
    thread_.join();
}

void WindowWakeup::from_signal()
{
    if (wake_fd >= 0) {
        const int saved = errno;
        [[maybe_unused]] const auto written = write(wake_fd, "", 1);
        errno = saved;
    }
}

void WindowWakeup::watch(int fd)
{
    if (watched_.exchange(fd) != fd)
        poke();
}

void WindowWakeup::poke()
{
    if (thread_.joinable()) {
        // A full pipe has the thread awake already.
        [[maybe_unused]] const auto written = write(pipe_ends[1], &LOOK, 1);
    }
}

void WindowWakeup::run()
{
    auto wake = [] {
        SDL_Event e{};
        e.type = SDL_USEREVENT;
        SDL_PushEvent(&e);
    };
    for (;;) {
        pollfd fds[2] = {{pipe_ends[0], POLLIN, 0}, {-1, POLLIN, 0}};
        if (armed_)
            fds[1].fd = watched_;
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[1].revents != 0 && armed_.exchange(false))
            wake();
        if (!(fds[0].revents & (POLLIN | POLLHUP)))
            continue;
        char byte = 0;
        const ssize_t n = read(pipe_ends[0], &byte, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n != 1 || byte == STOP)
            return;
        if (byte != LOOK)
            wake();
    }
}

}  // namespace plat
