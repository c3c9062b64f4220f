// A host drives the machine: it feeds it mouse and keyboard input and shows
// (or dumps) what it displays. The window host and the headless machine are
// the two; the program never learns which one runs.
#pragma once

#include <memory>
#include <string>

namespace plat {

// A read of input by the program. Resetting the driver and showing or hiding
// the pointer are not reads.
enum class InputRead { position, left_button, right_button, key_test, take_key, take_line };

class Host {
public:
    virtual ~Host() = default;

    // Before every read of input: bring the machine's mouse and key state up
    // to date. May block (the window sleeps until an event once the program
    // polls a machine on which nothing changes; the headless machine applies
    // its script).
    virtual void before_read(InputRead what) = 0;

    // The program waits for a key (take_key) or a line (take_line) and the
    // buffer is empty: block until a key is in the buffer. False when input
    // has ended for good; the caller then ends the line or the program.
    virtual bool wait_key(InputRead what) = 0;

    // The program ends with this status, by any road.
    virtual void at_exit(int status) = 0;

    // Another program is about to run in this one's place.
    virtual void before_exec() {}

    // What the session shows, in UTF-8 and safe to show: the window puts it
    // in its title. Empty: nothing named yet.
    virtual void show_name(const std::string& /*name*/) {}
};

// The host the environment chooses: the headless machine when TOV_INPUT names
// a script, the window otherwise. Null, with a reason, when none can run.
std::unique_ptr<Host> make_host(std::string& error);
std::unique_ptr<Host> make_headless_host(const std::string& script_path, std::string& error);
std::unique_ptr<Host> make_window_host(std::string& error);

// The host chosen at graphics start-up; before one is chosen, a host that
// has no input to give.
Host& host();
bool has_host();
void set_host(std::unique_ptr<Host> h);

}  // namespace plat
