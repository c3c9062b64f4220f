// SIGTERM, SIGHUP and SIGINT (which a window host takes over as the break)
// end the program as the break does, its dumps made, with the signal's usual
// status (128 and its number). A signal comes at any moment, so its handler
// only notes it; the program ends at its next read of input or while it
// waits, a wait for a script's next line from a pipe included. A signal the
// program's parent ignored (as nohup ignores SIGHUP) stays ignored.
#pragma once

namespace plat {

// Installs the handlers; a host does so when it starts.
void catch_end_signals();

// From now on a byte is written to `fd` (a pipe's write end; -1 for none)
// whenever one of the signals comes, so that a host asleep in a wait that no
// signal breaks is woken to end the program.
void wake_on_end_signal(int fd);

// Ends the program when one of the signals has come, unless it is ending
// already.
void end_if_signalled();
// True when one has come; for waits inside the program's end, which cannot
// end it again.
bool end_signalled();

// For a wait on a pipe or a device (a dump into a FIFO its reader does not
// empty): when one of the signals has come, ends the program as
// end_if_signalled does, and when the program is ending already, ends it at
// once without the rest of its end, so that no wait outlasts the signal.
void end_now_if_signalled();

}  // namespace plat
