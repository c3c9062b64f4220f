// The headless machine: mouse and keyboard come from an input script, and
// the screens are dumped where the script says. Replays are deterministic:
// every event waits until the program has seen the one before.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/host.h"
#include "platform/input_script.h"
#include "platform/mouse_order.h"

namespace plat {

class HeadlessHost : public Host {
public:
    // `script` has been started; `name` is the script's, for messages.
    HeadlessHost(ScriptReader script, std::string name);

    void before_read(InputRead what) override;
    bool wait_key(InputRead what) override;
    void at_exit(int status) override;
    void before_exec() override;

    // Reads of input after which the program counts as having seen a pending
    // event it has not looked at.
    static constexpr int UNSEEN_READS_LIMIT = SeenWatch::UNSEEN_READS_LIMIT;

private:
    void advance(InputRead what);
    // The next event, or null at the end of the script; a script that turns
    // out bad or unreadable part way ends the program.
    const ScriptEvent* next_event();
    // The program ends or hands over: the dumps that come next are made of
    // the final screens; events left over are told.
    void finish();
    void tell_script_error();
    void dump(const ScriptEvent& e);
    void watch_script_end(InputRead what);

    ScriptReader script_;
    std::string name_;
    SeenWatch watch_;
    std::size_t keys_seen_ = 0;
    int idle_reads_ = 0;
    bool finishing_ = false;
    bool error_told_ = false;
};

// The message for a script that cannot be used, as the host's chooser gives it.
std::string script_error(const ScriptReader& script, std::string_view name);

// For tests: a host on a script given as text. Null with a message on error.
std::unique_ptr<Host> make_headless_host_from_text(std::string_view text, std::string_view name, std::string& error);

}  // namespace plat
