// The window: an SDL2 window showing the machine's screen and feeding it
// the mouse and the keyboard.
//
// What lies where:
//   - the settings, the break's signal handler, and what a read or a
//     picture can see change (InputState, PictureKey);
//   - the WindowHost class;
//   - the window: starting SDL, opening and shutting the window, its title;
//   - events: the close button, the break, keys, the event queue;
//   - pictures: when one is due, presenting it, the input method's place,
//     the pointer shown or hidden;
//   - reads: how long the program's read may wait, and the wait for a key;
//   - the end of a run, and making the host.
#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/end_signals.h"
#include "platform/host.h"
#include "system/language.h"
#include "platform/machine.h"
#include "platform/mouse_order.h"
#include "platform/poll_rhythm.h"
#include "platform/window_font.h"
#include "platform/window_handles.h"
#include "platform/window_input.h"
#include "platform/window_render.h"
#include "platform/window_scale.h"
#include "platform/window_stats.h"
#include "platform/window_wakeup.h"

namespace plat {

namespace {

using Clock = WindowStats::Clock;
using std::chrono::milliseconds;

// A program that polls in no repeating pass is not known to be done with
// what it read: its reads wait at most this long for an event.
constexpr int IRREGULAR_WAIT_MS = 16;
// The system cursor follows the program's show and hide only once they have
// held this long, so that hiding it around every drawn cell does not flicker.
constexpr milliseconds POINTER_SETTLE{200};
// The window's title, before " - " and the name of what it shows.
constexpr const char* TITLE = "Tovarin";

WindowStats stats;
volatile std::sig_atomic_t interrupted = 0;

void on_interrupt(int)
{
    interrupted = 1;
    WindowWakeup::from_signal();
}

// What the program can read of the machine, and what it has drawn: while
// this stays the same, a program that polls sees nothing new.
struct InputState {
    int mouse_x = -1, mouse_y = -1;
    bool left_down = false, right_down = false;
    std::size_t keys = 0;
    std::uint64_t screen_version = 0, text_version = 0;
    bool operator==(const InputState&) const = default;
};

InputState input_state()
{
    const Machine& m = machine();
    return {m.mouse_x, m.mouse_y, m.left_down, m.right_down, m.keys.size(), m.screen_version, m.text_version};
}

// What a picture on the window shows; a new one is presented when it differs.
struct PictureKey {
    std::uint64_t screen_version = 0;
    std::uint64_t text_version = 0;
    Overlay overlay;
    bool operator==(const PictureKey&) const = default;
};

class WindowHost final : public Host {
public:
    WindowHost() : typing_(machine().keys), mouse_(machine()) {}
    ~WindowHost() override
    {
        shut();
        if (handling_interrupt_)
            sigaction(SIGINT, &previous_interrupt_, nullptr);
    }

    bool start(std::string& error);

    void before_read(InputRead what) override;
    bool wait_key(InputRead what) override;
    void at_exit(int status) override;
    void before_exec() override { shut(); }
    void show_name(const std::string& name) override;

private:
    void open();
    void shut();
    // Handles every queued event, waiting up to `wait_ms` for the first.
    // True when there was one.
    bool pump(int wait_ms);
    void handle(const SDL_Event& e);
    void handle_event(const SDL_Event& e);
    void handle_key(const SDL_KeyboardEvent& key);
    void close_requested();
    void check_interrupt();
    void settle_pointer();
    // How long the read about to be made may wait for an event: 0 not at
    // all, -1 until one comes.
    int read_wait() const;

    PictureKey wanted() const;
    bool picture_pending() const { return dirty_ || !(wanted() == shown_); }
    // Milliseconds until the next picture may be presented.
    int until_frame() const;
    // Milliseconds until the host must act on its own (a picture to present,
    // the pointer to show or hide), or -1 when only an event can matter.
    int until_due() const;
    void present_if_due();
    void place_input_method();
    void present();

    Font font_;
    std::optional<ScreenRenderer> renderer_;
    // In this order, so that the texture goes first and the window last.
    SdlWindow window_;
    std::string title_ = TITLE;
    SdlRenderer sdl_renderer_;
    SdlTexture texture_;
    std::vector<std::uint32_t> pixels_;
    bool sdl_started_ = false;
    WindowWakeup wakeup_;
    bool handling_interrupt_ = false;
    struct sigaction previous_interrupt_ {};

    KeyTranslator typing_;
    MouseQueue mouse_;
    int closes_ = 0;
    bool at_prompt_ = false;
    bool line_cursor_ = false;
    std::string composition_;  // the input method's, until committed
    TextPosition input_rect_at_{-1, -1};

    PictureKey shown_;
    bool dirty_ = true;  // the window needs a picture whatever the versions say
    Clock::duration frame_{milliseconds(16)};
    Clock::time_point last_present_{};
    PollRhythm rhythm_;
    InputState last_state_{};  // as the last read left it

    bool cursor_visible_ = true;
    bool pointer_wanted_ = true;
    Clock::time_point pointer_since_{};
};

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
    if (!driver_named && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        error = _("no display could be opened");
        return false;
    }
    if (!font_.load(font_path(), error))
        return false;
    renderer_.emplace(font_);
    if (!wakeup_.start(error))
        return false;

    // The break from the terminal comes at the program's next read of input.
    struct sigaction action {};
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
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

// -- Events ------------------------------------------------------------------

void WindowHost::close_requested()
{
    ++closes_;
    if (closes_ > 1 || at_prompt_)
        dos::breakout();
    // The first close ends editing as a click of the right button does.
    mouse_.press(Button::right);
    mouse_.release(Button::right);
}

void WindowHost::check_interrupt()
{
    if (interrupted)
        dos::breakout();
    end_if_signalled();
}

void WindowHost::handle_key(const SDL_KeyboardEvent& key)
{
    const SDL_Keycode sym = key.keysym.sym;
    switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: typing_.special(SpecialKey::enter, key.timestamp); return;
    case SDLK_BACKSPACE: typing_.special(SpecialKey::backspace, key.timestamp); return;
    case SDLK_TAB: typing_.special(SpecialKey::tab, key.timestamp); return;
    case SDLK_ESCAPE: typing_.special(SpecialKey::escape, key.timestamp); return;
    default: break;
    }
    // Ctrl with a letter types no text; it gives the letter's control code.
    if ((key.keysym.mod & KMOD_CTRL) && !(key.keysym.mod & KMOD_ALT) && sym >= SDLK_a && sym <= SDLK_z)
        typing_.control(static_cast<char>(sym));
}

void WindowHost::handle(const SDL_Event& e)
{
    const std::size_t keys_before = machine().keys.size();
    handle_event(e);
    if (machine().keys.size() > keys_before)
        mouse_.key_came();
}

void WindowHost::handle_event(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_MOUSEMOTION: mouse_.move(e.motion.x, e.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT)
            break;
        // The button changed where this event says, whatever motion came before.
        mouse_.move(e.button.x, e.button.y);
        const Button button = e.button.button == SDL_BUTTON_LEFT ? Button::left : Button::right;
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            stats.last_button_press = Clock::now();
            mouse_.press(button);
        } else {
            mouse_.release(button);
        }
        break;
    }
    case SDL_KEYDOWN: handle_key(e.key); break;
    case SDL_TEXTEDITING:  // the whole composition: a longer one comes as SDL_TEXTEDITING_EXT
        composition_ = e.edit.text;
        typing_.editing(composition_, e.edit.timestamp);
        break;
    case SDL_TEXTEDITING_EXT:
        composition_ = e.editExt.text ? e.editExt.text : "";
        SDL_free(e.editExt.text);
        typing_.editing(composition_, e.editExt.timestamp);
        break;
    case SDL_TEXTINPUT: {
        composition_.clear();
        std::string refused;
        typing_.text(e.text.text, e.text.timestamp, refused);
        if (!refused.empty())
            std::fprintf(stderr, _("tov: \"%s\" cannot be typed here (no Shift-JIS form); ignored\n"), refused.c_str());
        break;
    }
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE)
            close_requested();
        else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                 e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED) {
            dirty_ = true;
            input_rect_at_ = {-1, -1};  // the cells moved on the window
        }
        break;
    default: break;
    }
}

bool WindowHost::pump(int wait_ms)
{
    SDL_Event e;
    bool any = false;
    if (wait_ms != 0 ? SDL_WaitEventTimeout(&e, wait_ms) : SDL_PollEvent(&e)) {
        handle(e);
        any = true;
        while (SDL_PollEvent(&e))
            handle(e);
    }
    return any;
}

// -- Pictures ----------------------------------------------------------------

PictureKey WindowHost::wanted() const
{
    const Machine& m = machine();
    PictureKey key{m.screen_version, m.text_version, {}};
    if (line_cursor_)
        key.overlay.cursor = TextPosition{m.cursor_line, m.cursor_column};
    key.overlay.composition = composition_;
    return key;
}

int WindowHost::until_frame() const
{
    const auto left = last_present_ + frame_ - Clock::now();
    if (left <= Clock::duration::zero())
        return 0;
    return static_cast<int>(std::chrono::ceil<milliseconds>(left).count());
}

int WindowHost::until_due() const
{
    const Clock::time_point now = Clock::now();
    std::optional<Clock::time_point> due;
    if (picture_pending())
        due = last_present_ + frame_;
    if (pointer_wanted_ != cursor_visible_)
        due = std::min(due.value_or(Clock::time_point::max()), pointer_since_ + POINTER_SETTLE);
    if (!due)
        return -1;
    if (*due <= now)
        return 0;
    return static_cast<int>(std::chrono::ceil<milliseconds>(*due - now).count());
}

void WindowHost::present()
{
    stats.last_present_began = Clock::now();
    const PictureKey key = wanted();
    renderer_->compose(machine(), pixels_.data(), key.overlay);
    SDL_UpdateTexture(texture_.get(), nullptr, pixels_.data(), SCREEN_WIDTH * sizeof(std::uint32_t));
    SDL_SetRenderDrawColor(sdl_renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(sdl_renderer_.get());
    SDL_RenderCopy(sdl_renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(sdl_renderer_.get());
    place_input_method();
    shown_ = key;
    dirty_ = false;
    last_present_ = Clock::now();
    ++stats.presents;
    stats.presenting += Clock::now() - stats.last_present_began;
    stats.presented_screen_version = key.screen_version;
    stats.last_present = last_present_;
}

// The input method's own windows open beside the text screen's cursor.
void WindowHost::place_input_method()
{
    const Machine& m = machine();
    const TextPosition at{m.cursor_line, m.cursor_column};
    if (at == input_rect_at_)
        return;
    input_rect_at_ = at;
    int left = 0, top = 0, right = 0, bottom = 0;
    constexpr int cell_width = SCREEN_WIDTH / TEXT_COLUMNS, cell_height = SCREEN_HEIGHT / TEXT_LINES;
    SDL_RenderLogicalToWindow(sdl_renderer_.get(), static_cast<float>(at.column * cell_width),
                              static_cast<float>(at.line * cell_height), &left, &top);
    SDL_RenderLogicalToWindow(sdl_renderer_.get(), static_cast<float>((at.column + 1) * cell_width),
                              static_cast<float>((at.line + 1) * cell_height), &right, &bottom);
    SDL_Rect rect{left, top, right - left, bottom - top};
    SDL_SetTextInputRect(&rect);
}

void WindowHost::present_if_due()
{
    if (picture_pending() && until_frame() == 0)
        present();
}

void WindowHost::settle_pointer()
{
    const bool wanted = machine().pointer_shown;
    const Clock::time_point now = Clock::now();
    if (wanted != pointer_wanted_) {
        pointer_wanted_ = wanted;
        pointer_since_ = now;
    }
    if (pointer_wanted_ != cursor_visible_ && now - pointer_since_ >= POINTER_SETTLE) {
        cursor_visible_ = pointer_wanted_;
        SDL_ShowCursor(cursor_visible_ ? SDL_ENABLE : SDL_DISABLE);
    }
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
        while (!done && !interrupted && !end_signalled()) {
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

}  // namespace

const WindowStats& window_stats() { return stats; }

std::unique_ptr<Host> make_window_host(std::string& error)
{
    auto host = std::make_unique<WindowHost>();
    if (!host->start(error))
        return nullptr;
    return host;
}

}  // namespace plat
