#include "platform/headless_host.h"

#include <cstdio>

#include "platform/dos.h"
#include "platform/dumps.h"
#include "platform/end_signals.h"
#include "system/language.h"
#include "platform/machine.h"
#include "system/terminal_text.h"

namespace plat {

namespace {

using Kind = ScriptEvent::Kind;

bool is_poll(InputRead what) { return what != InputRead::take_key && what != InputRead::take_line; }

[[noreturn]] void script_ended()
{
    std::fflush(stdout);
    std::fputs(_("tov: input script ended\n"), stderr);
    dos::breakout();
}

MouseChange change_of(Kind kind)
{
    return kind == Kind::move ? MouseChange::move : kind == Kind::press ? MouseChange::press : MouseChange::release;
}

}  // namespace

std::string script_error(const ScriptReader& script, std::string_view name)
{
    if (script.read_failed())
        return plat::formatted(_("cannot read the input script %s: %s"), visible(name).c_str(), script.error().c_str());
    return plat::formatted(_("input script %s, %s"), visible(name).c_str(), script.error().c_str());
}

HeadlessHost::HeadlessHost(ScriptReader script, std::string name) : script_(std::move(script)), name_(std::move(name))
{
    Machine& m = machine();
    m.keys.clear();
    m.mouse_x = m.mouse_y = 0;
    m.left_down = m.right_down = false;
    m.mouse_driver = !script_.nomouse();
}

void HeadlessHost::before_read(InputRead what)
{
    end_if_signalled();
    if (watch_.before_read(what))
        advance(what);
    watch_script_end(what);
}

bool HeadlessHost::wait_key(InputRead what)
{
    for (;;) {
        watch_.seen_by_waiting();
        advance(what);
        if (!machine().keys.empty())
            return true;
        if (!watch_.busy())
            break;
    }
    if (what == InputRead::take_line)
        return false;  // the line gets end of input
    std::fflush(stdout);
    std::fputs(_("tov: input script ended\n"), stderr);
    return false;
}

void HeadlessHost::at_exit(int) { finish(); }

void HeadlessHost::before_exec() { finish(); }

const ScriptEvent* HeadlessHost::next_event()
{
    const ScriptEvent* e = script_.peek();
    if (!e && !script_.error().empty()) {
        tell_script_error();
        if (!finishing_)
            dos::terminate(1);
    }
    return e;
}

void HeadlessHost::tell_script_error()
{
    if (error_told_)
        return;
    error_told_ = true;
    std::fflush(stdout);
    std::fprintf(stderr, "tov: %s\n", script_error(script_, name_).c_str());
}

void HeadlessHost::finish()
{
    // Dumps that come next are made of the final screens, even though no
    // further read of input will come.
    finishing_ = true;
    const ScriptEvent* e = next_event();
    for (; e && (e->kind == Kind::screen_dump || e->kind == Kind::text_dump); e = next_event()) {
        dump(*e);
        script_.pop();
    }
    if (e) {
        std::fflush(stdout);
        std::fprintf(stderr, _("tov: input script: the events from line %ld on were not used\n"), e->line);
    }
}

// Lets events take effect in order while each may: a key at once, a move, a
// press or a dump only once every key before it has been taken, a release
// whenever the event before it has been seen.
void HeadlessHost::advance(InputRead what)
{
    Machine& m = machine();
    while (!watch_.busy()) {
        const ScriptEvent* e = next_event();
        if (!e)
            return;
        if (e->kind == Kind::key) {
            m.keys.push_back(e->key);
            script_.pop();
            continue;
        }
        if (e->kind != Kind::release && !m.keys.empty())
            return;
        switch (e->kind) {
        case Kind::screen_dump:
        case Kind::text_dump:
            dump(*e);
            script_.pop();
            continue;
        case Kind::move:
            m.mouse_x = e->x;
            m.mouse_y = e->y;
            break;
        default:
            (e->button == Button::left ? m.left_down : m.right_down) = e->kind == Kind::press;
            break;
        }
        watch_.took_effect(change_of(e->kind), e->button, what);
        script_.pop();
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
    if (watch_.busy() || !is_poll(what) || next_event())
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

namespace {

std::unique_ptr<Host> started_host(std::unique_ptr<ScriptSource> source, std::string_view name, std::string& error)
{
    ScriptReader script(std::move(source));
    std::string reason;
    if (!script.start(reason)) {
        error = script_error(script, name);
        return nullptr;
    }
    return std::make_unique<HeadlessHost>(std::move(script), std::string(name));
}

}  // namespace

std::unique_ptr<Host> make_headless_host_from_text(std::string_view text, std::string_view name, std::string& error)
{
    return started_host(script_text(std::string(text)), name, error);
}

std::unique_ptr<Host> make_headless_host(const std::string& script_path, std::string& error)
{
    std::string reason;
    auto source = open_script_file(script_path, reason);
    if (!source) {
        error = plat::formatted(_("cannot read the input script %s: %s"), visible(script_path).c_str(), reason.c_str());
        return nullptr;
    }
    return started_host(std::move(source), script_path, error);
}

}  // namespace plat
