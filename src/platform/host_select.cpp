#include <cstdlib>

#include "platform/end_signals.h"
#include "platform/host.h"
#include "system/file_identity.h"

namespace plat {

namespace {

// Stands in until a host is chosen: no input ever comes.
class NoInputHost : public Host {
public:
    void before_read(InputRead) override {}
    bool wait_key(InputRead) override { return false; }
    void at_exit(int) override {}
};

std::unique_ptr<Host>& current()
{
    static std::unique_ptr<Host> chosen;
    return chosen;
}

}  // namespace

std::unique_ptr<Host> make_host(std::string& error)
{
    catch_end_signals();
    const char* script = std::getenv("TOV_INPUT");
    if (script && *script) {
        note_run_input(script);
        return make_headless_host(script, error);
    }
    return make_window_host(error);
}

Host& host()
{
    static NoInputHost none;
    if (current())
        return *current();
    return none;
}

bool has_host() { return current() != nullptr; }

void set_host(std::unique_ptr<Host> h) { current() = std::move(h); }

}  // namespace plat
