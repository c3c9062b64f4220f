"""An IBus engine of the tests' own that commits text with no key pressed,
so that no X event follows the commit: the text comes to the program over
D-Bus alone.

    /usr/bin/python3 commit_engine.py

Run with the environment of an ibus-daemon (HOME, DISPLAY or IBUS_ADDRESS).
It registers its engine, "tovcommit", with the daemon and prints "ready" on
standard output; then the engine can be chosen ("ibus engine tovcommit").
Each line read from standard input is a text to commit (UTF-8) into the
input context that has the focus; once committed, it prints "committed NS"
with the time of the commit by CLOCK_MONOTONIC in nanoseconds, or
"unfocused" when no input context has the focus. End of input ends it.

Needs Debian's python3-gi and gir1.2-ibus-1.0.
"""

import sys
import time

import gi

gi.require_version("IBus", "1.0")
from gi.repository import GLib, GObject, IBus  # noqa: E402

NAME = "tovcommit"


class CommitEngine(IBus.Engine):
    __gtype_name__ = "TovCommitEngine"
    focused = None  # the engine whose input context has the focus

    def do_focus_in(self):
        CommitEngine.focused = self

    def do_focus_out(self):
        if CommitEngine.focused is self:
            CommitEngine.focused = None

    def do_destroy(self):
        if CommitEngine.focused is self:
            CommitEngine.focused = None
        IBus.Engine.do_destroy(self)


def say(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


def on_input(channel, condition, loop):
    line = channel.readline()
    if not line:
        loop.quit()
        return False
    text = line.rstrip("\n")
    engine = CommitEngine.focused
    if engine is None:
        say("unfocused")
        return True
    committed = time.monotonic_ns()
    engine.commit_text(IBus.Text.new_from_string(text))
    engine.get_connection().flush_sync(None)
    say("committed %d" % committed)
    return True


def main():
    IBus.init()
    # The daemon may still be starting: the bus connects once it has
    # written its address, which it watches for through the main loop.
    bus = IBus.Bus()
    if not bus.is_connected():
        waiting = GLib.MainLoop()
        bus.connect("connected", lambda _bus: waiting.quit())
        GLib.timeout_add_seconds(20, lambda: waiting.quit() or False)
        waiting.run()
    if not bus.is_connected():
        sys.exit("commit_engine: cannot connect to ibus-daemon")
    loop = GLib.MainLoop()
    bus.connect("disconnected", lambda _bus: loop.quit())
    factory = IBus.Factory.new(bus.get_connection())
    factory.add_engine(NAME, GObject.type_from_name(CommitEngine.__gtype_name__))
    component = IBus.Component.new("org.tovarin.CommitEngine", "Tovarin's test engine", "1.0", "GPL",
                                   "Tovarin", "", "", "")
    component.add_engine(IBus.EngineDesc.new(NAME, "Commit", "Commits text with no key", "ja", "GPL",
                                             "Tovarin", "", "us"))
    bus.register_component(component)
    # The daemon makes the engine through this process's main loop: it is
    # chosen from outside once that runs ("ibus engine tovcommit").
    GLib.idle_add(lambda: say("ready"))
    channel = GLib.IOChannel.unix_new(sys.stdin.fileno())
    GLib.io_add_watch(channel, GLib.PRIORITY_DEFAULT, GLib.IOCondition.IN | GLib.IOCondition.HUP, on_input, loop)
    loop.run()


if __name__ == "__main__":
    main()
