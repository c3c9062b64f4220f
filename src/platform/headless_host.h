// The headless machine: mouse and keyboard come from an input script, and
// the screens are dumped where the script says. Replays are deterministic:
// every event waits until the program has seen the one before.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/host.h"
#include "platform/input_script.h"

namespace plat {

class HeadlessHost : public Host {
public:
    explicit HeadlessHost(InputScript script);

    void before_read(InputRead what) override;
    bool wait_key(InputRead what) override;
    void at_exit(int status) override;
    void before_exec() override;

    // Reads of input after which the program counts as having seen a pending
    // event it has not looked at.
    static constexpr int UNSEEN_READS_LIMIT = 1000;

private:
    // The last event that took effect and has not been seen yet.
    struct Pending {
        bool active = false;
        ScriptEvent::Kind kind = ScriptEvent::Kind::move;
        Button button = Button::left;
        bool position_read = false;  // a move: the position was read since
        bool seen_now = false;       // a button: the read under way sees it
        int unseen_reads = 0;        // reads since it took effect, that one included
    };

    void advance(InputRead what, bool waiting);
    // The program ends or hands over: the dumps that come next are made of
    // the final screens; events left over are told.
    void finish();
    void dump(const ScriptEvent& e);
    void watch_script_end(InputRead what);

    InputScript script_;
    std::size_t next_ = 0;
    Pending pending_;
    std::size_t keys_seen_ = 0;
    int idle_reads_ = 0;
};

// For tests: a host on a script given as text. Null with a message on error.
std::unique_ptr<Host> make_headless_host_from_text(std::string_view text, std::string_view name, std::string& error);

}  // namespace plat
