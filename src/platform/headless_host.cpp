#include "platform/headless_host.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/dos.h"
#include "platform/dumps.h"
#include "platform/end_signals.h"
#include "platform/machine.h"

namespace plat {

namespace {

using Kind = ScriptEvent::Kind;

bool reads_button(InputRead what, Button b)
{
    return (what == InputRead::left_button && b == Button::left) ||
           (what == InputRead::right_button && b == Button::right);
}

bool is_button_read(InputRead what) { return what == InputRead::left_button || what == InputRead::right_button; }

bool is_poll(InputRead what) { return what != InputRead::take_key && what != InputRead::take_line; }

[[noreturn]] void script_ended()
{
    std::fflush(stdout);
    std::fputs("tov: input script ended\n", stderr);
    dos::breakout();
}

}  // namespace

HeadlessHost::HeadlessHost(InputScript script) : script_(std::move(script))
{
    Machine& m = machine();
    m.keys.clear();
    m.mouse_x = m.mouse_y = 0;
    m.left_down = m.right_down = false;
    m.mouse_driver = !script_.nomouse;
}

void HeadlessHost::before_read(InputRead what)
{
    end_if_signalled();
    if (pending_.active) {
        if (pending_.seen_now) {
            pending_.active = false;  // the read that saw it has been made
        } else if (pending_.kind == Kind::move) {
            if (pending_.position_read && is_button_read(what))
                pending_.active = false;
            else if (what == InputRead::position)
                pending_.position_read = true;
        } else if (reads_button(what, pending_.button)) {
            // This read sees the button; the next event waits for the one after.
            pending_.seen_now = true;
            return;
        }
        // The read under way is one more that has not seen it.
        if (pending_.active && ++pending_.unseen_reads >= UNSEEN_READS_LIMIT)
            pending_.active = false;
    }
    advance(what, false);
    watch_script_end(what);
}

bool HeadlessHost::wait_key(InputRead what)
{
    for (;;) {
        pending_.active = false;  // waiting for a key counts as seeing it
        advance(what, true);
        if (!machine().keys.empty())
            return true;
        if (!pending_.active)
            break;
    }
    if (what == InputRead::take_line)
        return false;  // the line gets end of input
    std::fflush(stdout);
    std::fputs("tov: input script ended\n", stderr);
    return false;
}

void HeadlessHost::at_exit(int) { finish(); }

void HeadlessHost::before_exec() { finish(); }

void HeadlessHost::finish()
{
    // Dumps that come next are made of the final screens, even though no
    // further read of input will come.
    while (next_ < script_.events.size() &&
           (script_.events[next_].kind == Kind::screen_dump || script_.events[next_].kind == Kind::text_dump))
        dump(script_.events[next_++]);
    if (next_ < script_.events.size()) {
        std::fflush(stdout);
        std::fprintf(stderr, "tov: input script: the events from line %d on were not used\n",
                     script_.events[next_].line);
    }
}

// Lets events take effect in order while each may: a key at once, a move, a
// press or a dump only once every key before it has been taken, a release
// whenever the event before it has been seen.
void HeadlessHost::advance(InputRead what, bool waiting)
{
    Machine& m = machine();
    while (!pending_.active && next_ < script_.events.size()) {
        const ScriptEvent& e = script_.events[next_];
        if (e.kind == Kind::key) {
            m.keys.push_back(e.key);
            ++next_;
            continue;
        }
        if (e.kind != Kind::release && !m.keys.empty())
            return;
        ++next_;
        switch (e.kind) {
        case Kind::screen_dump:
        case Kind::text_dump:
            dump(e);
            continue;
        case Kind::move:
            m.mouse_x = e.x;
            m.mouse_y = e.y;
            pending_ = Pending{true, e.kind, Button::left, !waiting && what == InputRead::position, false, 1};
            return;
        default:
            (e.button == Button::left ? m.left_down : m.right_down) = e.kind == Kind::press;
            pending_ = Pending{true, e.kind, e.button, false, !waiting && reads_button(what, e.button), 1};
            return;
        }
    }
}

void HeadlessHost::dump(const ScriptEvent& e)
{
    if (e.kind == Kind::screen_dump)
        dump_screen_to(e.file);
    else
        dump_text_to(e.file);
}

// The script is used up: a poll with every key taken is the end. A program
// that polls on and never takes the keys left would wait for ever, so that
// too ends after a while.
void HeadlessHost::watch_script_end(InputRead what)
{
    if (pending_.active || next_ < script_.events.size() || !is_poll(what))
        return;
    const std::size_t keys = machine().keys.size();
    if (keys == 0)
        script_ended();
    if (keys != keys_seen_) {
        keys_seen_ = keys;
        idle_reads_ = 0;
    } else if (++idle_reads_ >= UNSEEN_READS_LIMIT) {
        script_ended();
    }
}

std::unique_ptr<Host> make_headless_host_from_text(std::string_view text, std::string_view name, std::string& error)
{
    std::string reason;
    auto script = parse_input_script(text, reason);
    if (!script) {
        error = "input script " + std::string(name) + ", " + reason;
        return nullptr;
    }
    return std::make_unique<HeadlessHost>(std::move(*script));
}

std::unique_ptr<Host> make_headless_host(const std::string& script_path, std::string& error)
{
    std::ifstream in(script_path, std::ios::binary);
    if (!in) {
        error = "cannot read the input script " + script_path + ": " + std::strerror(errno);
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = "cannot read the input script " + script_path;
        return nullptr;
    }
    return make_headless_host_from_text(text.str(), script_path, error);
}

}  // namespace plat
