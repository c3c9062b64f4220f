// The socket SDL talks to the input method over. SDL reads what IBus sends
// (a committed text, a new composition) only when it pumps events, and a
// wait for events sleeps on the X connection alone: a text committed with no
// X event after it would wait for the next one. The host's wake-up watches
// this socket too, so that such a text ends the wait.
#pragma once

namespace plat {

// The descriptor of this process's connection to the IBus bus, found by the
// address its peer listens on (IBus keeps its bus's socket in a folder
// called "ibus"); -1 when there is none.
int input_method_socket();

}  // namespace plat
