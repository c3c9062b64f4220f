#include "platform/window_wakeup.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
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

// Pumps in a row after which a descriptor that still holds what woke the
// wait, or is still hung up, is given up: more than one, as bytes that come
// just after SDL has read may look like bytes it left.
constexpr int UNREAD_PUMPS = 3;

// Made once and kept for the process: a handler that comes while the thread
// stops may still write to it, and must never write to a descriptor that has
// been closed and reused for something else.
int pipe_ends[2] = {-1, -1};
volatile std::sig_atomic_t wake_fd = -1;

int queued(int fd)
{
    int bytes = 0;
    return ioctl(fd, FIONREAD, &bytes) == 0 ? bytes : 0;
}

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
    if (std::this_thread::get_id() == thread_.get_id()) {
        // Ending the program from the thread itself (Xlib does when the
        // display is lost while the thread wakes the wait): it cannot wait
        // for itself.
        thread_.detach();
        return;
    }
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
    if (fd == refused_)
        return;
    if (watched_.exchange(fd) != fd)
        poke();
}

void WindowWakeup::pumped(bool woken)
{
    if (armed_)
        return;
    const int fd = watched_;
    if (woken && fd >= 0) {
        const int left = queued(fd);
        unread_ = hung_up_ || (left > 0 && left >= waiting_) ? unread_ + 1 : 0;
        if (unread_ >= UNREAD_PUMPS) {
            refused_ = fd;
            watched_ = -1;
            unread_ = 0;
        }
    }
    armed_ = true;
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
        if (fds[1].revents != 0) {
            // A socket hung up keeps waking the poll, however much is read.
            hung_up_ = (fds[1].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0;
            waiting_ = queued(fds[1].fd);
            if (armed_.exchange(false))
                wake();
        }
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
