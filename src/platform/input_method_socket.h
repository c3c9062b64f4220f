// The socket SDL talks to the input method over. SDL reads what IBus sends
// (a committed text, a new composition) only when it pumps events, and a
// wait for events sleeps on the X connection alone: a text committed with no
// X event after it would wait for the next one. The host's wake-up watches
// this socket too, so that such a text ends the wait.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// A Unix socket's address as getpeername gives it: a path, or an abstract
// name (without its leading zero byte).
struct SocketAddress {
    bool abstract = false;
    std::string name;
    bool operator==(const SocketAddress&) const = default;
};

// The Unix socket addresses a D-Bus address names ("unix:path=..." and
// "unix:abstract=..." entries, with their %-escapes undone).
std::vector<SocketAddress> bus_addresses(std::string_view dbus_address);

// The descriptor of this process's connection to the input method, or -1
// when there is none. SDL asks IBus first through its portal on the session
// bus, and connects to IBus's own bus (whose socket lies in a folder called
// "ibus") only when the portal does not answer: a connection to IBus's own
// bus is the one, else the connection to the session bus
// (DBUS_SESSION_BUS_ADDRESS, or $XDG_RUNTIME_DIR/bus without it).
int input_method_socket();

}  // namespace plat
