// The window host's events: SDL's mouse, keys and text turned into the
// machine's, the close button, and the break.
#include "platform/window_host.h"

#include <cstdio>

#include "platform/dos.h"
#include "platform/end_signals.h"
#include "platform/machine.h"
#include "system/language.h"
#include "system/terminal_text.h"

namespace plat {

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
    if (interrupted_)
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
            stats_.last_button_press = Clock::now();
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
            std::fprintf(stderr, _("tov: \"%s\" cannot be typed here (no Shift-JIS form); ignored\n"), plat::visible(refused).c_str());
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
    bool woken = false, keyed = false;
    if (wait_ms != 0 ? SDL_WaitEventTimeout(&e, wait_ms) : SDL_PollEvent(&e)) {
        do {
            woken = woken || e.type == SDL_USEREVENT;
            keyed = keyed || e.type == SDL_KEYDOWN || e.type == SDL_KEYUP;
            handle(e);
        } while (SDL_PollEvent(&e));
        // SDL reads and hands on what the input method sends only when it
        // pumps, and the polls above need not have pumped: SDL pumps in a
        // poll only once the events of its last pump are all taken. The
        // wake-up's event may be for the input method's socket, and SDL may
        // have taken the input method's answer to a key off that socket while
        // it sent the key, where the wake-up cannot see it: after either,
        // SDL pumps once more.
        if (woken || keyed) {
            SDL_PumpEvents();
            while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
                handle(e);
        }
        any = true;
    }
    wakeup_.pumped(woken);
    return any;
}

}  // namespace plat
