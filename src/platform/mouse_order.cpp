#include "platform/mouse_order.h"

#include <algorithm>

#include "platform/machine.h"
#include "system/screen_image.h"

namespace plat {

namespace {

bool reads_button(InputRead what, Button b)
{
    return (what == InputRead::left_button && b == Button::left) ||
           (what == InputRead::right_button && b == Button::right);
}

bool is_button_read(InputRead what) { return what == InputRead::left_button || what == InputRead::right_button; }

}  // namespace

bool SeenWatch::before_read(InputRead what)
{
    switch (state_) {
    case State::clear:
        return true;
    case State::seen:
        state_ = State::clear;  // the read that saw it has been made
        return true;
    case State::move:
        if (position_read_ && is_button_read(what)) {
            state_ = State::seen;
            return false;
        }
        if (what == InputRead::position)
            position_read_ = true;
        break;
    case State::button:
        if (reads_button(what, button_)) {
            state_ = State::seen;
            return false;
        }
        break;
    }
    if (++unseen_reads_ < UNSEEN_READS_LIMIT)
        return false;
    state_ = State::clear;
    return true;
}

void SeenWatch::took_effect(MouseChange change, Button button, InputRead what)
{
    unseen_reads_ = 1;
    position_read_ = false;
    button_ = button;
    if (change == MouseChange::move)
        state_ = State::move;
    else
        state_ = reads_button(what, button) ? State::seen : State::button;
}

void MouseQueue::move(int x, int y)
{
    x = std::clamp(x, 0, SCREEN_WIDTH - 1);
    y = std::clamp(y, 0, SCREEN_HEIGHT - 1);
    if (x == last_x_ && y == last_y_)
        return;
    last_x_ = x;
    last_y_ = y;
    if (!queue_.empty() && queue_.back().change == MouseChange::move) {
        queue_.back().x = x;
        queue_.back().y = y;
        return;
    }
    push({MouseChange::move, Button::left, x, y});
}

void MouseQueue::press(Button b) { push({MouseChange::press, b, 0, 0}); }

void MouseQueue::release(Button b) { push({MouseChange::release, b, 0, 0}); }

void MouseQueue::push(const Event& e)
{
    if (waiting_key_)
        take_effect(e, InputRead::take_key);
    else
        queue_.push_back(e);
}

void MouseQueue::place(int x, int y)
{
    queue_.clear();
    watch_ = SeenWatch{};
    m_.mouse_x = last_x_ = std::clamp(x, 0, SCREEN_WIDTH - 1);
    m_.mouse_y = last_y_ = std::clamp(y, 0, SCREEN_HEIGHT - 1);
}

void MouseQueue::before_read(InputRead what)
{
    const bool free = watch_.before_read(what);
    if (queue_.empty())
        return;
    // A newer position replaces one the program has not seen yet; its own
    // seeing starts again from this read.
    if (free || (watch_.move_unseen() && queue_.front().change == MouseChange::move)) {
        take_effect(queue_.front(), what);
        queue_.pop_front();
    }
}

void MouseQueue::key_wait_began()
{
    waiting_key_ = true;
    for (const Event& e : queue_)
        take_effect(e, InputRead::take_key);
    queue_.clear();
}

void MouseQueue::take_effect(const Event& e, InputRead what)
{
    switch (e.change) {
    case MouseChange::move:
        m_.mouse_x = e.x;
        m_.mouse_y = e.y;
        break;
    case MouseChange::press:
    case MouseChange::release:
        (e.button == Button::left ? m_.left_down : m_.right_down) = e.change == MouseChange::press;
        break;
    }
    if (waiting_key_)
        watch_.seen_by_waiting();
    else
        watch_.took_effect(e.change, e.button, what);
}

}  // namespace plat
