// When a mouse event may reach the program: each waits until the program has
// seen the one before, so that a click is read at the place where it was made
// and no press or release goes by unread. Both hosts keep these rules; they
// know nothing of SDL or of scripts.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/host.h"

namespace plat {

struct Machine;

enum class Button : std::uint8_t { left, right };

enum class MouseChange : std::uint8_t { move, press, release };

// Follows the last mouse event that took effect until the program has seen it:
// - a move, once the program has read the position at a read after the one in
//   which the move took effect, and after that a button;
// - a press or a release, at the next read of its button (which may be the read
//   in which it took effect).
// The next event takes effect at the read after the one that saw the last; so
// a pass that read x before a move and y after it never acts on a press that
// follows the move. A thousandth read that has not seen the event counts as
// seeing it (the pointer moved while the program looked only at a button),
// and the next event takes effect at that read.
class SeenWatch {
public:
    static constexpr int UNSEEN_READS_LIMIT = 1000;

    // The program is about to make the read `what`. True when the next event
    // may take effect at this read.
    bool before_read(InputRead what);
    // An event took effect during the read `what`.
    void took_effect(MouseChange change, Button button, InputRead what);
    // The program waits for a key: whatever took effect counts as seen.
    void seen_by_waiting() { state_ = State::clear; }

    // An event has taken effect and the next may not follow yet.
    bool busy() const { return state_ != State::clear; }
    // A move has taken effect that the program has not seen.
    bool move_unseen() const { return state_ == State::move; }
    // A press or a release has taken effect that the program has not read.
    bool button_unseen() const { return state_ == State::button; }

private:
    enum class State : std::uint8_t { clear, move, button, seen };
    State state_ = State::clear;
    Button button_ = Button::left;
    bool position_read_ = false;  // a move: the position was read at a later read
    int unseen_reads_ = 0;        // reads since it took effect, that one included
};

// The window's mouse events in the order they came, let through to the
// machine under the watch's rules. Moves with no button change between them
// are merged: only the latest position waits, and a move that has taken
// effect but is not seen yet gives way to a newer one.
class MouseQueue {
public:
    explicit MouseQueue(Machine& m) : m_(m) {}

    void move(int x, int y);
    void press(Button b);
    void release(Button b);
    // Puts the pointer at (x, y) at once, as the window found it when it opened.
    void place(int x, int y);

    // Before every read of input: lets the next event take effect when it may.
    void before_read(InputRead what);
    // The program waits for a key: every event so far, and each that comes
    // until the key, takes effect at once and counts as seen.
    void key_wait_began();
    // The key came: events after it wait for the program's reads again.
    void key_came() { waiting_key_ = false; }

    // The program has something to read that it has not read yet, or events
    // wait for it: reads should not sleep. Bounded by the watch's read limit.
    bool hurried() const { return !queue_.empty() || watch_.button_unseen(); }

private:
    struct Event {
        MouseChange change;
        Button button;
        int x, y;
    };
    void take_effect(const Event& e, InputRead what);
    void push(const Event& e);

    Machine& m_;
    std::deque<Event> queue_;
    SeenWatch watch_;
    bool waiting_key_ = false;
    int last_x_ = 0, last_y_ = 0;  // where the pointer is once every queued event has taken effect
};

}  // namespace plat
