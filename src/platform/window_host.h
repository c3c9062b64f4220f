// The window host: an SDL2 window showing the machine's screen and feeding
// it the mouse and the keyboard. Its work lies in three files:
//   - window_host.cpp: starting SDL, opening and shutting the window, its
//     title, the program's reads and how long they may wait, the end of a
//     run;
//   - window_events.cpp: SDL's events turned into the machine's mouse and
//     keys, the close button and the break;
//   - window_pictures.cpp: when a picture is due, presenting it, the input
//     method's place, the pointer shown or hidden.
#pragma once

#include <SDL.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/machine.h"
#include "platform/mouse_order.h"
#include "platform/poll_rhythm.h"
#include "platform/window_font.h"
#include "platform/window_handles.h"
#include "platform/window_input.h"
#include "platform/window_render.h"
#include "platform/window_stats.h"
#include "platform/window_wakeup.h"

namespace plat {

// What the program can read of the machine, and what it has drawn: while
// this stays the same, a program that polls sees nothing new.
struct InputState {
    int mouse_x = -1, mouse_y = -1;
    bool left_down = false, right_down = false;
    std::size_t keys = 0;
    std::uint64_t screen_version = 0, text_version = 0;
    bool operator==(const InputState&) const = default;
};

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
    // The window (window_host.cpp).
    void open();
    void shut();
    // Events (window_events.cpp).
    // Handles every queued event, waiting up to `wait_ms` for the first.
    // True when there was one.
    bool pump(int wait_ms);
    void handle(const SDL_Event& e);
    void handle_event(const SDL_Event& e);
    void handle_key(const SDL_KeyboardEvent& key);
    void close_requested();
    void check_interrupt();
    // How long the read about to be made may wait for an event: 0 not at
    // all, -1 until one comes (window_host.cpp).
    int read_wait() const;

    // Pictures and the pointer (window_pictures.cpp).
    void settle_pointer();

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

    using Clock = WindowStats::Clock;
    // The window's title, before " - " and the name of what it shows.
    static constexpr const char* TITLE = "Tovarin";

    // For the whole process: the break's signal handler sets `interrupted_`.
    static void on_interrupt(int);
    static volatile std::sig_atomic_t interrupted_;
    static WindowStats stats_;
    friend const WindowStats& window_stats();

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
    Clock::duration frame_{std::chrono::milliseconds(16)};
    Clock::time_point last_present_{};
    PollRhythm rhythm_;
    InputState last_state_{};  // as the last read left it

    bool cursor_visible_ = true;
    bool pointer_wanted_ = true;
    Clock::time_point pointer_since_{};
};

}  // namespace plat
