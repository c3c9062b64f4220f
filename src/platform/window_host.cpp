// The window host (window_host.h), all but its events (window_events.cpp)
// and its pictures (window_pictures.cpp). What lies where:
//   - the window: starting SDL, opening and shutting the window, its title;
//   - reads: how long the program's read may wait, and the wait for a key;
//   - the end of a run, and making the host.
#include "platform/window_host.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/dos.h"
#include "platform/end_signals.h"
#include "platform/input_method_socket.h"
#include "platform/machine.h"
#include "platform/window_scale.h"
#include "system/language.h"

namespace plat {

namespace {

// A program that polls in no repeating pass is not known to be done with
// what it read: its reads wait at most this long for an event.
constexpr int IRREGULAR_WAIT_MS = 16;

// When the connection to the X server breaks, Xlib says so and ends the
// program with status 1; the window must then not be shut through SDL, which
// would wait forever for an answer from a server that is gone. Xlib comes
// with SDL's X11 driver: its handler is set by name, so that nothing links
// to Xlib itself.
using IoErrorHandler = int (*)(void* display);
IoErrorHandler xlib_io_error = nullptr;
std::atomic<bool> display_lost{false};

int on_io_error(void* display)
{
    display_lost = true;
    return xlib_io_error ? xlib_io_error(display) : 0;
}

void watch_display_loss()
{
    using Setter = IoErrorHandler (*)(IoErrorHandler);
    static bool set = false;
    if (set)
        return;
    if (const auto setter = reinterpret_cast<Setter>(dlsym(RTLD_DEFAULT, "XSetIOErrorHandler"))) {
        xlib_io_error = setter(on_io_error);
        set = true;
    }
}

InputState input_state()
{
    const Machine& m = machine();
    return {m.mouse_x, m.mouse_y, m.left_down, m.right_down, m.keys.size(), m.screen_version, m.text_version};
}

}  // namespace

volatile std::sig_atomic_t WindowHost::interrupted_ = 0;
WindowStats WindowHost::stats_;

void WindowHost::on_interrupt(int)
{
    interrupted_ = 1;
    WindowWakeup::from_signal();
}

// -- The window --------------------------------------------------------------

bool WindowHost::start(std::string& error)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // Unless a video driver is asked for by name, only a real display will
    // do: SDL would otherwise settle for a window nobody can see.
    const bool driver_named = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driver_named && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        error = _("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = plat::formatted(_("no display: %s"), SDL_GetError());
        return false;
    }
    sdl_started_ = true;
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (driver == "x11")
        watch_display_loss();
    if (!driver_named && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        error = _("no display could be opened");
        return false;
    }
    if (!font_.load(font_path(), error))
        return false;
    renderer_.emplace(font_);
    if (!wakeup_.start(error))
        return false;

    // The break from the terminal comes at the program's next read of input,
    // unless the parent ignored it for this program.
    struct sigaction action {};
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    struct sigaction now {};
    if (sigaction(SIGINT, nullptr, &now) == 0 && ((now.sa_flags & SA_SIGINFO) || now.sa_handler != SIG_IGN))
        handling_interrupt_ = sigaction(SIGINT, &action, &previous_interrupt_) == 0;
    return true;
}

void WindowHost::open()
{
    SDL_Rect usable{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT + 64};
    SDL_GetDisplayUsableBounds(0, &usable);
    std::string warning;
    const int scale = choose_scale(std::getenv("TOV_SCALE"), usable.w, usable.h, warning);
    if (!warning.empty())
        std::fprintf(stderr, "tov: %s\n", warning.c_str());

    // Hidden until the renderer is made: making it may put a new window in
    // the first one's place, and only the one that stays is shown.
    window_.reset(SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   SCREEN_WIDTH * scale, SCREEN_HEIGHT * scale,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (window_)
        sdl_renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (sdl_renderer_)
        texture_.reset(SDL_CreateTexture(sdl_renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, SCREEN_WIDTH, SCREEN_HEIGHT));
    if (!texture_) {
        std::fflush(stdout);
        std::fprintf(stderr, _("tov: cannot open the window: %s\n"), SDL_GetError());
        shut();
        dos::terminate(1);
    }
    SDL_SetWindowMinimumSize(window_.get(), SCREEN_WIDTH, SCREEN_HEIGHT);
    SDL_ShowWindow(window_.get());
    SDL_RenderSetLogicalSize(sdl_renderer_.get(), SCREEN_WIDTH, SCREEN_HEIGHT);
    SDL_RenderSetIntegerScale(sdl_renderer_.get(), SDL_TRUE);
    SDL_StartTextInput();
    wakeup_.watch(input_method_socket());
    pixels_.assign(SCREEN_WIDTH * SCREEN_HEIGHT, 0);

    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode) == 0 && mode.refresh_rate > 0)
        frame_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / mode.refresh_rate));

    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    float lx = 0, ly = 0;
    SDL_RenderWindowToLogical(sdl_renderer_.get(), x, y, &lx, &ly);
    mouse_.place(static_cast<int>(lx), static_cast<int>(ly));

    cursor_visible_ = pointer_wanted_ = machine().pointer_shown;
    pointer_since_ = Clock::now();
    SDL_ShowCursor(cursor_visible_ ? SDL_ENABLE : SDL_DISABLE);
    dirty_ = true;
    present();
}

void WindowHost::shut()
{
    wakeup_.stop();
    if (display_lost) {
        // Left to the end of the process.
        static_cast<void>(texture_.release());
        static_cast<void>(sdl_renderer_.release());
        static_cast<void>(window_.release());
        sdl_started_ = false;
        return;
    }
    texture_.reset();
    sdl_renderer_.reset();
    window_.reset();
    if (sdl_started_)
        SDL_Quit();
    sdl_started_ = false;
}

void WindowHost::show_name(const std::string& name)
{
    title_ = name.empty() ? std::string(TITLE) : std::string(TITLE) + " - " + name;
    if (window_)
        SDL_SetWindowTitle(window_.get(), title_.c_str());
}

// -- Reads -------------------------------------------------------------------

int WindowHost::read_wait() const
{
    // An event on its way to the program, or one that took effect and is
    // not read yet: the program reads on to see it.
    if (mouse_.hurried())
        return 0;
    if (rhythm_.settled())
        return until_due();
    if (rhythm_.irregular()) {
        const int due = until_due();
        return due < 0 ? IRREGULAR_WAIT_MS : std::min(due, IRREGULAR_WAIT_MS);
    }
    return 0;
}

void WindowHost::before_read(InputRead what)
{
    if (!window_)
        open();
    check_interrupt();
    Machine& m = machine();
    // Closing the window while the program is about to wait for a key is the break.
    at_prompt_ = (what == InputRead::take_key || what == InputRead::take_line) && m.keys.empty();
    // What the program did since its last read (drew, took a key) and what
    // a wait for a key let through are changes too.
    const InputState before = input_state();
    if (before != last_state_)
        rhythm_.changed();
    if (const int wait = read_wait(); wait != 0) {
        // Nothing new can come but by an event: sleep until one comes, or
        // until a picture is to be presented or the pointer settled. A
        // signal wakes the wait through the wake-up's event.
        present_if_due();
        settle_pointer();
        pump(read_wait());
    } else {
        pump(0);
    }
    check_interrupt();
    present_if_due();
    settle_pointer();
    at_prompt_ = false;
    mouse_.before_read(what);
    last_state_ = input_state();
    if (last_state_ != before)
        rhythm_.changed();
    rhythm_.read(what);
}

bool WindowHost::wait_key(InputRead what)
{
    if (!window_)
        open();
    at_prompt_ = true;
    line_cursor_ = what == InputRead::take_line;
    // The input method may have connected again since: what it commits at
    // a prompt must show at once.
    wakeup_.watch(input_method_socket());
    // Waiting for a key counts as seeing the mouse, until the key comes.
    mouse_.key_wait_began();
    while (machine().keys.empty()) {
        check_interrupt();
        present_if_due();
        settle_pointer();
        pump(until_due());
    }
    mouse_.key_came();
    at_prompt_ = false;
    line_cursor_ = false;
    return true;
}

// -- The end of a run --------------------------------------------------------

void WindowHost::at_exit(int status)
{
    if (window_ && status == 1) {
        // The final screen and its message stay until the user has read them.
        line_cursor_ = false;
        present();
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
        bool done = false;
        while (!done && !interrupted_ && !end_signalled()) {
            SDL_Event e;
            if (!SDL_WaitEvent(&e))
                break;
            switch (e.type) {
            case SDL_KEYDOWN:
            case SDL_MOUSEBUTTONDOWN: done = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                    done = true;
                else if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                         e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    present();
                break;
            default: break;
            }
        }
    }
    shut();
}

const WindowStats& window_stats() { return WindowHost::stats_; }

std::unique_ptr<Host> make_window_host(std::string& error)
{
    auto host = std::make_unique<WindowHost>();
    if (!host->start(error))
        return nullptr;
    return host;
}

}  // namespace plat
